// Complete boards of every game, one per board shape: games 1 to 6, the
// 8x8 board with its hole at several cells (game 7) and the crosses at
// several places (games 8 to 10). Taking pieces off them gives start
// positions whose searches are small enough for the step-by-step search.
#pragma once

#include <string>
#include <vector>

namespace lumora::testing {

// One complete board: the game sets the rules, holeCell is used only by game 7 and the cross
// fields only by games 8 to 10, and the unused fields are 0.
struct SolvedBoard {
  // Several entries share a game number, such as five solutions for game 3 and seven hole places
  // for game 7.
  int game;
  int holeCell;  // game 7: top-left cell of the hole
  int crossRow;  // games 8 to 10: where the bars lie
  // In the rows, crossRow and crossCol are the 1-based first row of the full-width band and the
  // first column of the full-height band. For game 8 at 3, 4 the band rows begin at row index 2
  // and the band columns at column index 3.
  int crossCol;
  // A piece letter covers every cell of the board and '#' marks the corners, the hole or the space
  // outside the cross; there are no '.' cells.
  std::vector<std::string> rows;
};

// The function-local static is built once, on the first call, and then kept for the rest of the
// program.
inline const std::vector<SolvedBoard>& SolvedBoards() {
  // In these rows, a hole whose top-left cell is at row r, column c matches holeCell = 10 * (r +
  // 1) + c + 1. For example, 11 is the corner and 34 is row 2, column 3.
  static const std::vector<SolvedBoard> boards = {
    {1, 0, 0, 0, {"#NILLLL#", "NNILFVVV", "NYIFFFZV", "NYIFZZZV", "YYIPZUUU", "WYPPTUXU", "WWPPTXXX", "#WWTTTX#"}},
    {2, 0, 0, 0, {"IIIIIFYYYY", "UUXWWFFFYT", "UXXXWWFTTT", "UUXNNWZVPT", "LNNNZZZVPP", "LLLLZVVVPP"}},
    {3, 0, 0, 0, {"UUUFFIIIIIWW", "UXUTFFNNNWWY", "XXXTFNNVZWYY", "LXTTTPPVZZZY", "LLLLPPPVVVZY"}},
    {3, 0, 0, 0, {"IIIIINNVVVPP", "UUXTTTNNNVPP", "UXXXTZZWWVFP", "UUXLTZWWYFFF", "LLLLZZWYYYYF"}},
    {3, 0, 0, 0, {"UUUYYYYIIIII", "UFUXYZZPPTTT", "FFXXXZPPPWTV", "LFFXZZNNWWTV", "LLLLNNNWWVVV"}},
    {3, 0, 0, 0, {"UUPPIIIIIVVV", "UPPPXTTTWWFV", "UUZXXXTWWFFV", "ZZZYXLTWNNFF", "ZYYYYLLLLNNN"}},
    {3, 0, 0, 0, {"UUFFNWWIIIII", "UFFNNXWWTVVV", "UUFNXXXWTZZV", "PPPNYXLTTTZV", "PPYYYYLLLLZZ"}},
    {4, 0, 0, 0, {"UUFFXIIIIIWNVVV", "UFFXXXTTTWWNZZV", "UUFLXPPTWWYNNZV", "LLLLPPPTYYYYNZZ"}},
    {6, 0, 0, 0, {"FIIIIIPP", "FFFWWPPP", "YFWWTTTN", "YYW##TNN", "YZZ##TNL", "YZVUUXNL", "ZZVUXXXL", "VVVUUXLL"}},
    {7, 11, 0, 0, {"##UUUFLL", "##UPUFFL", "ZZPPFFTL", "IZPPTTTL", "IZZWWXTY", "IVWWXXXY", "IVWNNXYY", "IVVVNNNY"}},
    {7, 16, 0, 0, {"UUULL##I", "UXUNL##I", "XXXNLPPI", "WXNNLPPI", "WWNZZPFI", "TWWVZFFF", "TTTVZZYF", "TVVVYYYY"}},
    {7, 23, 0, 0, {"IIIIIUUU", "LL##FUPU", "LW##FFPP", "LWWFFXPP", "LTWWXXXY", "VTTTZXYY", "VTNNZZZY", "VVVNNNZY"}},
    {7, 34, 0, 0, {"UUUIIIII", "UXULLLLY", "XXX##TLY", "NXW##TYY", "NNWWTTTY", "VNFWWZZP", "VNFFFZPP", "VVVFZZPP"}},
    {7, 52, 0, 0, {"UUUFFVVV", "UXUTFFNV", "XXXTFYNV", "IXTTTYNN", "I##ZZYYN", "I##ZWYPP", "ILZZWWPP", "ILLLLWWP"}},
    {7, 61, 0, 0, {"UUUFFTTT", "UPULFFTI", "PPVLFXTI", "PPVLXXXI", "VVVLLXNI", "##WWZZNI", "##YWWZNN", "YYYYWZZN"}},
    {7, 66, 0, 0, {"UUUFFVVV", "UXUTFFYV", "XXXTFYYV", "LXTTTWYI", "LLLLWWYI", "PZZWW##I", "PPZNN##I", "PPZZNNNI"}},
    {7, 45, 0, 0, {"UUUFLLLL", "UYUFFFXL", "YYYYFXXX", "VVVN##XW", "VZZN##WW", "VPZNNWWT", "PPZZNTTT", "PPIIIIIT"}},
    {8, 0, 3, 4, {"###UUUI###", "###UXUI###", "LPPXXXIVVV", "LPPPXTIZZV", "LWWTTTINZV", "LLWWFTNNZZ", "###WFFN###", "###FFYN###", "###YYYY###"}},
    {8, 0, 1, 1, {"UUUFFIIIII", "UXUYFFWPPP", "XXXYFWWPPL", "TXYYWWLLLL", "TTTY######", "TNZZ######", "NNZV######", "NZZV######", "NVVV######"}},
    {8, 0, 6, 7, {"######UUUI", "######UXUI", "######XXXI", "######FXNI", "######FFNI", "PPPWWFFNNY", "TPPVWWZNYY", "TTTVLWZZZY", "TVVVLLLLZY"}},
    {8, 0, 6, 3, {"##UUUI####", "##UXUI####", "##XXXI####", "##FXTI####", "##FFTI####", "WFFTTTNVVV", "WWYYYYNZZV", "LWWYPPNNZV", "LLLLPPPNZZ"}},
    {8, 0, 1, 5, {"UUUFIIIIIY", "UPUFFXWWYY", "PPFFXXXWWY", "PPNNNXLLWY", "####NNTL##", "####TTTL##", "####VZTL##", "####VZZZ##", "####VVVZ##"}},
    {9, 0, 5, 5, {"####UUU#####", "####UXU#####", "####XXX#####", "####YXF#####", "VZYYYYFFWPPP", "VZZZIFFWWPPL", "VVVZINWWLLLL", "####INN#####", "####ITN#####", "####ITN#####", "####TTT#####"}},
    {9, 0, 1, 1, {"FNNNIIIIIXUU", "FFFNNLPPXXXU", "TFLLLLPPPXUU", "TTT#########", "TWW#########", "WWY#########", "WYY#########", "ZZY#########", "VZY#########", "VZZ#########", "VVV#########"}},
    {9, 0, 9, 10, {"#########UUU", "#########UXU", "#########XXX", "#########IXP", "#########IPP", "#########IPP", "#########IZZ", "#########IZY", "VVVNNNFTWZZY", "VLNNFFFTWWYY", "VLLLLFTTTWWY"}},
    {9, 0, 1, 9, {"UUXLLLLIIIII", "UXXXPPLFTTTN", "UUXPPPFFFTNN", "########FTN#", "########WWN#", "########YWW#", "########YYW#", "########YZZ#", "########YZV#", "########ZZV#", "########VVV#"}},
    {9, 0, 3, 3, {"##UUU#######", "##UYU#######", "LYYYYWIIIIIT", "LLLLXWWNNTTT", "VVVXXXWWNNNT", "##VFX#######", "##VFF#######", "##FFZ#######", "##ZZZ#######", "##ZPP#######", "##PPP#######"}},
    {10, 0, 3, 2, {"#UUUIN##", "#UXUIN##", "WXXXINNY", "WWXLITNY", "ZWWLITYY", "ZZZLTTTY", "FFZLLVVV", "#FFPPV##", "#FPPPV##"}},
    {10, 0, 1, 1, {"UUUFTTTN", "UPUFFTNN", "PPFFXTNV", "PPWXXXNV", "ILWWXVVV", "ILZWW###", "ILZZZ###", "ILLYZ###", "IYYYY###"}},
    {10, 0, 5, 4, {"###UUULL", "###UXUNL", "###XXXNL", "###FXNNL", "PPPFFNTI", "PPFFTTTI", "VVVZWWTI", "VZZZYWWI", "VZYYYYWI"}},
    {10, 0, 1, 4, {"UUUFYYYY", "UNUFFXYI", "NNFFXXXI", "NLLLLXTI", "NLZZTTTI", "###ZWWTI", "###ZZWWV", "###PPPWV", "###PPVVV"}},
    {10, 0, 5, 1, {"UUULL###", "UXUNL###", "XXXNL###", "IXNNL###", "IZNYYYYF", "IZZZYFFF", "ITWZPPFV", "ITWWPPPV", "TTTWWVVV"}},
  };
  // Every call returns a reference to the same vector, so callers can keep it without copying.
  return boards;
}

}  // namespace lumora::testing
