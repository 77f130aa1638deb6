// The program's resource and control identifiers, and the registration of its resources (menus,
// accelerator tables, command hints, dialog templates, bitmaps and the icon) in the program's module.
//
// RegisterProgramResources registers every resource of the program, those of the morphology window and
// of the private-dictionary windows included:
//
// | resource          | id   | content                                                                |
// |-------------------|------|------------------------------------------------------------------------|
// | icon              | 1001 | the program's icon (32 x 32)                                           |
// | menu, accelerators| 1002 | the main frame's menu and its accelerators                             |
// | menu, accelerators| 1003 | the private-dictionary frame (Import, Export, Close; Copy, Paste)      |
// | menu, accelerators| 1004 | the morphology frame (Copy, Close)                                     |
// | accelerators      | 800  | the card window's cells: Tab 811, Shift+Tab 812, Ctrl+Tab 813          |
// | accelerators      | 801  | the input pane: Enter 810, Tab 811, Shift+Tab 812                      |
// | accelerators      | 802  | the result lists: Enter 810, Tab 811, Shift+Tab 812                    |
// | strings           |      | the command hints, one per command id                                 |
// | dialog templates  | 300, 310, 320 | About, the private dictionary's look-up dialog, product info  |
// | bitmaps           | 24331, 24322, 24324, 2006, 2010 | tool-bar glyphs of those commands (16 x 15) |
// | bitmap            | 920  | the logo picture (350 x 211); the logo window and dialogs show its left 200
// columns |
//
// The pictures are the project's own, drawn in code.
#pragma once

namespace quilvera {

// Resources.
inline constexpr int IDI_PROGRAM = 1001;
inline constexpr int IDM_MAIN = 1002;       // menu and accelerator table of the main frame
inline constexpr int IDM_USERDICT = 1003;   // menu and accelerator table of the private-dictionary frame
inline constexpr int IDM_MORPHOLOGY = 1004; // menu and accelerator table of the morphology frame
inline constexpr int IDA_CARDCELL = 800;    // accelerators of the card window's cells
inline constexpr int IDA_INPUT = 801;       // accelerators of the input pane
inline constexpr int IDA_RESULTLIST = 802;  // accelerators of the result lists
inline constexpr int IDB_LOGO = 920;
inline constexpr int IDD_ABOUT = 300;
inline constexpr int IDD_USERLOOKUP = 310;
inline constexpr int IDD_PRODUCTINFO = 320;

// Commands of the menus, tool bars and accelerators (a tool-bar glyph has the id of its command).
inline constexpr int CM_OVERVIEW = 2000;   // Alt+O
inline constexpr int CM_THESAURUS = 2001;  // Alt+T
inline constexpr int CM_DETAILED = 2002;   // Alt+D
inline constexpr int CM_MORPHOLOGY = 2003; // Alt+M
inline constexpr int CM_USERWINDOW = 2005; // Alt+P
inline constexpr int CM_COPY = 2006;       // Ctrl+C (main, morphology and private-dictionary frames)
inline constexpr int CM_CLEARALL = 2007;   // Ctrl+Del
inline constexpr int CM_IMPORT = 2008;     // private-dictionary frame
inline constexpr int CM_EXPORT = 2009;     // private-dictionary frame
inline constexpr int CM_PASTECARD = 2010;  // private-dictionary frame: Ctrl+V
inline constexpr int CM_HELPINDEX = 2210;
inline constexpr int CM_ABOUT = 2211;
inline constexpr int CM_PRODUCTINFO = 2212;
inline constexpr int CM_FILEEXIT = 24311;   // the class library's exit command (CM_EXIT)
inline constexpr int CM_MORPHCLOSE = 24312; // morphology frame: "&Afsluiten"
inline constexpr int CM_USERCLOSE = 24313;  // private-dictionary frame: "&Afsluiten"
inline constexpr int CM_CUT = 24322;        // the class library's cut (CM_EDITCUT): Ctrl+X
inline constexpr int CM_PASTE = 24324;      // the class library's paste (CM_EDITPASTE): Ctrl+V
inline constexpr int CM_OPENUSERDICT = 24331;

// Commands of the pane accelerator tables 800, 801 and 802.
inline constexpr int CM_ENTER = 810;
inline constexpr int CM_TAB = 811;
inline constexpr int CM_SHIFTTAB = 812;
inline constexpr int CM_CTRLTAB = 813;

// Controls of the main view.
inline constexpr int IDC_SOURCELIST = 400;
inline constexpr int IDC_TARGETLIST = 401;
inline constexpr int IDC_SWAP = 402;
inline constexpr int IDC_VIEWGROUP = 500;
inline constexpr int IDC_OVERVIEW = 501;
inline constexpr int IDC_THESAURUS = 502;
inline constexpr int IDC_DETAILED = 503;
inline constexpr int IDC_INPUT = 600; // also the hidden clipboard edits and the card's value edits
inline constexpr int IDC_NEIGHBOURS = 601;
inline constexpr int IDC_PREVIOUS = 700; // "<<" (also in the morphology window)
inline constexpr int IDC_COUNTER = 701;
inline constexpr int IDC_NEXT = 702; // ">>" (also in the morphology window)
inline constexpr int IDC_MORPHOLOGY = 703;
inline constexpr int IDC_LOOKUP = 704;

// Controls of the morphology window.
inline constexpr int IDC_ALLFORMS = 504;    // "Alle vormen in een lijst"
inline constexpr int IDC_WITHCONTEXT = 505; // "Selekteren inclusief context"
inline constexpr int IDC_ALTERNATIVES = 910;

// Controls of the private-dictionary windows.
inline constexpr int IDC_CARDPREVIOUS = 706;
inline constexpr int IDC_CARDNEXT = 707;
inline constexpr int IDC_CARDFIRST = 708;
inline constexpr int IDC_CARDLAST = 709;
inline constexpr int IDC_CARDNEW = 710;
inline constexpr int IDC_CARDSAVE = 711;
inline constexpr int IDC_CARDLOOKUP = 712;
inline constexpr int IDC_CARDCANCEL = 713;
inline constexpr int IDC_CARDCHANGE = 714;
inline constexpr int IDC_CARDDELETE = 715;
inline constexpr int IDC_FIELDNAME = 730; // the name cells' edits (the value cells' edits are 600)
inline constexpr int IDC_LOOKUPEDIT = 311;
inline constexpr int IDC_LOOKUPLIST = 312;

// Controls of the About and product-information dialogs.
inline constexpr int IDC_ABOUTPICTURE = 301;
inline constexpr int IDC_PROGRAMCREDITS = 303;
inline constexpr int IDC_DATABASECREDITS = 304;
inline constexpr int IDC_PRODUCTPICTURE = 321;

// Registers every resource of the table above in the program's module (registering again replaces
// them with the same content).
void RegisterProgramResources();

} // namespace quilvera
