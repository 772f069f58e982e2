# The distribution's hardening flags for every target of a build that no
# sanitizer checks (the one that is installed and packaged): fortified
# library calls, stack protection, format checks, full RELRO and immediate
# binding. They are the flags dpkg-buildflags (package dpkg-dev) gives with
# every hardening feature on, less its optimisation and debug flags, which
# stay the build type's. Where dpkg-buildflags is missing the build says so
# and goes unhardened.
option(LUMORA_HARDEN "Build with the distribution's hardening flags (dpkg-buildflags)" ON)

# The flags of one dpkg-buildflags variable that harden, in out.
function(lumora_hardening_flags variable out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
    ${LUMORA_DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O|ffile-prefix-map=|fdebug-prefix-map=)")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(LUMORA_HARDEN AND NOT LUMORA_SANITIZED AND NOT LUMORA_FUZZ)
  find_program(LUMORA_DPKG_BUILDFLAGS dpkg-buildflags)
  if(LUMORA_DPKG_BUILDFLAGS)
    lumora_hardening_flags(CPPFLAGS LUMORA_HARDENING_CPPFLAGS)
    lumora_hardening_flags(CXXFLAGS LUMORA_HARDENING_CXXFLAGS)
    lumora_hardening_flags(LDFLAGS LUMORA_HARDENING_LDFLAGS)
    # Fortified calls need an optimised build; glibc warns in one that is
    # not (Debug), and the warnings are errors in the test build.
    add_compile_options(${LUMORA_HARDENING_CXXFLAGS}
      "$<$<NOT:$<CONFIG:Debug>>:${LUMORA_HARDENING_CPPFLAGS}>")
    add_link_options(${LUMORA_HARDENING_LDFLAGS})
    list(JOIN LUMORA_HARDENING_CPPFLAGS " " shown)
    message(STATUS "Hardening: ${shown} ${LUMORA_HARDENING_CXXFLAGS} ${LUMORA_HARDENING_LDFLAGS}")
  else()
    message(WARNING "dpkg-buildflags not found (Debian: apt-get install dpkg-dev): "
      "the build has no hardening flags")
  endif()
endif()
