/*
 * Builds in memory the menus, accelerators, command hints, dialog templates, pictures and icon of
 * the program, so that no resource script is involved. RegisterProgramResources fetches the
 * program's module and hands it to one helper per kind of resource, then adds the bitmaps and the
 * icon itself. The helpers share no state but that module and don't depend on each other's order.
 * Pictures pass through PixelArt, which turns rows of characters into pixels by way of a palette.
 * Command ids tie the parts together: one id serves a menu item, its shortcut, its hint and, for
 * five commands, its glyph.
 */
#include "app/resources.h"

#include "app/logopicture.h"

#include "platform/owl/gdi.h"
#include "platform/owl/module.h"
#include "platform/win/messages.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace quilvera {

namespace {

// Pixel art: one character per pixel, looked up in a palette; characters not in it are the button face.
struct PaletteEntry {
    char key;
    // Alpha in the top byte, then red, green and blue; every colour of kGlyphPalette has alpha FF,
    // fully opaque.
    uint32_t argb;
};

// Opaque light grey, written into the pixels themselves: a glyph does not follow a button face of
// another colour.
constexpr uint32_t kButtonFace = 0xFFC0C0C0;

// Turns rows of text into a bitmap, one character per pixel, top row first. The rows must not be
// null; an empty list gives a bitmap of 0 x 0.
TBitmapData PixelArt(const std::vector<const char*>& rows, const std::vector<PaletteEntry>& palette,
                     uint32_t background = kButtonFace) {
    TBitmapData b;
    b.Height = static_cast<int>(rows.size());
    // The first row sets the width for all: a longer row is cut off there, and a shorter one keeps
    // the background in its missing pixels.
    b.Width = rows.empty() ? 0 : static_cast<int>(std::strlen(rows[0]));
    // Filling with the background first lets the loop below write only the characters that the
    // palette knows; '.' works as background simply because no entry has it as key.
    b.Pixels.assign(static_cast<size_t>(b.Width) * static_cast<size_t>(b.Height), background);
    // Pixels are stored row by row, so (x, y) lies at y * Width + x. In OpenGlyph, 16 wide, the
    // '#' at x 3, y 2 goes to index 2 * 16 + 3 = 35 as 0xFF202020. The test for '\0' must come
    // before the palette search, as it stops a short row from being read past its end. The search
    // runs through the whole palette, so of two entries with the same key the later would win.
    for (int y = 0; y < b.Height; ++y)
        for (int x = 0; x < b.Width && rows[y][x] != '\0'; ++x)
            for (const PaletteEntry& p : palette)
                if (p.key == rows[y][x]) b.Pixels[static_cast<size_t>(y) * b.Width + x] = p.argb;
    return b;
}

// One palette for all glyphs and the icon: a changed colour changes each picture that uses its
// key. The vector is filled during static initialization, so the pictures must not be built from
// the static initializer of another source file, which may run earlier.
const std::vector<PaletteEntry> kGlyphPalette = {
    {'#', 0xFF202020}, {'y', 0xFFF4D45C}, {'Y', 0xFFC8962C}, {'w', 0xFFFFFFFF},
    {'g', 0xFF808080}, {'r', 0xFFC02020}, {'b', 0xFF2850B0}, {'s', 0xFF9098A8},
};

// 24331: a folder being opened.
TBitmapData OpenGlyph() {
    // 15 strings of 16 characters, which gives the 16 x 15 of a tool-bar glyph; the other glyphs
    // keep the same measure.
    return PixelArt({"................", "................", "..#####.........", ".#yyyyy#........",
                     ".#yyyyyy######..", ".#yyyyyyyyyyyy#.", ".#yyy##########.", ".#yy#YYYYYYYYY#.",
                     ".#yy#YYYYYYYYY#.", ".#y#YYYYYYYYY#..", ".#y#YYYYYYYYY#..", ".##YYYYYYYYY#...",
                     ".############...", "................", "................"},
                    kGlyphPalette);
}

// 24322: scissors.
TBitmapData CutGlyph() {
    return PixelArt({"................", "....s.....s.....", "....s.....s.....", ".....s...s......",
                     ".....s...s......", "......s.s.......", ".......s........", "......#.#.......",
                     ".....#...#......", "..rrr#...#rrr...", ".r...r...r...r..", ".r...r...r...r..",
                     ".r...r...r...r..", "..rrr.....rrr...", "................"},
                    kGlyphPalette);
}

// 24324: a clipboard with a page on it.
TBitmapData PasteGlyph() {
    return PixelArt({"......###.......", "..####ggg####...", ".#YYY#####YYY#..", ".#YYYYYYYYYYY#..",
                     ".#YYY########...", ".#YYY#wwwwww#...", ".#YYY#w####w##..", ".#YYY#wwwwwww#..",
                     ".#YYY#w######...", ".#YYY#wwwwwww#..", ".#YYY#w#####w#..", ".#YYY#wwwwwww#..",
                     ".#####wwwwwww#..", "......#########.", "................"},
                    kGlyphPalette);
}

// 2006: two pages, the front one overlapping the back one.
TBitmapData CopyGlyph() {
    return PixelArt({"................", ".#######........", ".#wwwww#........", ".#w###w#........",
                     ".#wwwww#######..", ".#w###w#wwwww#..", ".#wwwww#w###w#..", ".#w###w#wwwww#..",
                     ".#wwwww#w###w#..", ".#######wwwww#..", ".......#w###w#..", ".......#wwwww#..",
                     ".......#######..", "................", "................"},
                    kGlyphPalette);
}

// 2010: paste into a card field: the clipboard with a blue arrow.
TBitmapData PasteCardGlyph() {
    return PixelArt({"......###.......", "..####ggg####...", ".#YYY#####YYY#..", ".#YYYYYYYYYYY#..",
                     ".#YYYYYYbYYYY#..", ".#YYYYYYbbYYY#..", ".#YbbbbbbbbYY#..", ".#YbbbbbbbbbY#..",
                     ".#YbbbbbbbbYY#..", ".#YYYYYYbbYYY#..", ".#YYYYYYbYYYY#..", ".#YYYYYYYYYYY#..",
                     ".#############..", "................", "................"},
                    kGlyphPalette);
}

// 1001: a blue book with a white Q.
TBitmapData ProgramIcon() {
    // 32 strings of 32 characters. The background passed at the end has alpha 0, so the area
    // around the book is transparent instead of the grey behind the glyphs.
    return PixelArt({"................................", "................................",
                     "......######################....", ".....#bbbbbbbbbbbbbbbbbbbbbb#...",
                     "....#bbbbbbbbbbbbbbbbbbbbbbbb#..", "....#bbbbbbbbbbbbbbbbbbbbbbbb#..",
                     "....#bbbbbbbbbbbbbbbbbbbbbbbb#..", "....#bbbbbbbbwwwwwwwbbbbbbbbb#..",
                     "....#bbbbbbbwwbbbbbwwbbbbbbbb#..", "....#bbbbbbwwbbbbbbbwwbbbbbbb#..",
                     "....#bbbbbbwwbbbbbbbwwbbbbbbb#..", "....#bbbbbbwwbbbbbbbwwbbbbbbb#..",
                     "....#bbbbbbwwbbbbbbbwwbbbbbbb#..", "....#bbbbbbwwbbbbbbbwwbbbbbbb#..",
                     "....#bbbbbbwwbbbbwwbwwbbbbbbb#..", "....#bbbbbbbwwbbbbwwwbbbbbbbb#..",
                     "....#bbbbbbbbwwwwwwwwbbbbbbbb#..", "....#bbbbbbbbbbbbbbbwwbbbbbbb#..",
                     "....#bbbbbbbbbbbbbbbbwwbbbbbb#..", "....#bbbbbbbbbbbbbbbbbbbbbbbb#..",
                     "....#bbbbbbbbbbbbbbbbbbbbbbbb#..", "....#bbbbbbbbbbbbbbbbbbbbbbbb#..",
                     "....#bbbbbbbbbbbbbbbbbbbbbbbb#..", "....#bbbbbbbbbbbbbbbbbbbbbbbb#..",
                     "....#bbbbbbbbbbbbbbbbbbbbbbbb#..", "....#bbbbbbbbbbbbbbbbbbbbbbbb#..",
                     "....#bbbbbbbbbbbbbbbbbbbbbbbb#..", "....##########################..",
                     "....#wwwwwwwwwwwwwwwwwwwwwwww#..", "....##########################..",
                     "................................", "................................"},
                    kGlyphPalette, 0x00000000);
}

// A plain menu command. In text, '&' marks the mnemonic letter and a tab sets off the shortcut,
// which is a label only: the key works through the tables of RegisterAccelerators, so the two must
// be changed together.
TMenuItemTemplate Item(const char* text, int id, UINT flags = 0) {
    return TMenuItemTemplate{text, id, flags, {}};
}
TMenuItemTemplate Separator() {
    return TMenuItemTemplate{"", 0, MF_SEPARATOR, {}};
}
// A submenu. It has id 0 because it sends no command of its own; the items come by value and are
// moved into the template.
TMenuItemTemplate Popup(const char* text, std::vector<TMenuItemTemplate> items) {
    return TMenuItemTemplate{text, 0, MF_POPUP, std::move(items)};
}

void RegisterMenus(TModule& m) {
    // The accented letters are single bytes written as hex escapes. Such an escape takes in all
    // hex digits that follow it: "\xEBren" works because 'r' is not one, but a letter from a to f
    // directly after it would be swallowed. Items with MF_GRAYED start disabled and stay so until
    // the program enables them.
    m.AddMenu(
        IDM_MAIN,
        {Popup("&Bestand", {Item("&Priv\xE9-woordenboek openen...", CM_OPENUSERDICT), Separator(),
                            Item("Quilvera &Afsluiten\tAlt+F4", CM_FILEEXIT)}),
         Popup("&Bewerken",
               {Item("&Knippen\tCtrl+X", CM_CUT, MF_GRAYED), Item("&Kopi\xEBren\tCtrl+C", CM_COPY, MF_GRAYED),
                Item("&Plakken\tCtrl+V", CM_PASTE, MF_GRAYED), Separator(),
                Item("Wis &alles\tCtrl+Del", CM_CLEARALL, MF_GRAYED)}),
         Popup("&Vensters",
               {Item("&Overzicht\tAlt+O", CM_OVERVIEW), Item("&Thesaurus\tAlt+T", CM_THESAURUS),
                Item("Ge&detailleerd\tAlt+D", CM_DETAILED), Separator(),
                Item("&Morfologie\tAlt+M", CM_MORPHOLOGY), Item("&Prive-woordenboek\tAlt+P", CM_USERWINDOW)}),
         Popup("&Help", {Item("&Helpindex...", CM_HELPINDEX), Item("&over Quilvera...", CM_ABOUT),
                         Item("&Produkt-informatie...", CM_PRODUCTINFO)})});
    // Copy has the same command id as in the main menu, but paste has its own, CM_PASTECARD, so
    // Ctrl+V gives a different command in this frame.
    m.AddMenu(IDM_USERDICT,
              {Popup("&Bestand", {Item("&Importeren...", CM_IMPORT), Item("&Exporteren...", CM_EXPORT),
                                  Separator(), Item("&Afsluiten\tAlt+F4", CM_USERCLOSE)}),
               Popup("&Bewerken", {Item("&Kopi\xEBren\tCtrl+C", CM_COPY, MF_GRAYED),
                                   Item("&Plakken\tCtrl+V", CM_PASTECARD, MF_GRAYED)})});
    // Copy starts enabled here, unlike in the other two menus.
    m.AddMenu(IDM_MORPHOLOGY, {Popup("&Bewerken", {Item("&Kopi\xEBren\tCtrl+C", CM_COPY), Separator(),
                                                   Item("&Afsluiten\tAlt+F4", CM_MORPHCLOSE)})});
}

void RegisterAccelerators(TModule& m) {
    // With FVIRTKEY the key is a virtual-key code, which for a letter equals its capital in ASCII.
    // The capitals are therefore required: 'c' (0x63) would mean the 3 of the numeric keypad. The
    // Alt letters O, T, D, M and P stay clear of B, V and H, the mnemonics of the main menu bar.
    // Alt+F4, shown in the menus, has no entry in these tables.
    m.AddAccelerators(IDM_MAIN, {{FVIRTKEY | FCONTROL, 'X', CM_CUT},
                                 {FVIRTKEY | FCONTROL, 'C', CM_COPY},
                                 {FVIRTKEY | FCONTROL, 'V', CM_PASTE},
                                 {FVIRTKEY | FCONTROL, VK_DELETE, CM_CLEARALL},
                                 {FVIRTKEY | FALT, 'O', CM_OVERVIEW},
                                 {FVIRTKEY | FALT, 'T', CM_THESAURUS},
                                 {FVIRTKEY | FALT, 'D', CM_DETAILED},
                                 {FVIRTKEY | FALT, 'M', CM_MORPHOLOGY},
                                 {FVIRTKEY | FALT, 'P', CM_USERWINDOW}});
    m.AddAccelerators(IDM_USERDICT,
                      {{FVIRTKEY | FCONTROL, 'C', CM_COPY}, {FVIRTKEY | FCONTROL, 'V', CM_PASTECARD}});
    m.AddAccelerators(IDM_MORPHOLOGY, {{FVIRTKEY | FCONTROL, 'C', CM_COPY}});
    // Modifiers must match exactly, so Tab, Shift+Tab and Ctrl+Tab each need an entry. Enter has
    // none here, unlike in the two tables below.
    m.AddAccelerators(IDA_CARDCELL, {{FVIRTKEY, VK_TAB, CM_TAB},
                                     {FVIRTKEY | FSHIFT, VK_TAB, CM_SHIFTTAB},
                                     {FVIRTKEY | FCONTROL, VK_TAB, CM_CTRLTAB}});
    // Two tables with the same content under separate ids, so that either can be changed without
    // the other.
    for (int id : {IDA_INPUT, IDA_RESULTLIST})
        m.AddAccelerators(id, {{FVIRTKEY, VK_RETURN, CM_ENTER},
                               {FVIRTKEY, VK_TAB, CM_TAB},
                               {FVIRTKEY | FSHIFT, VK_TAB, CM_SHIFTTAB}});
}

void RegisterHints(TModule& m) {
    // Each menu command has one hint, shared by all menus that hold it: the text of CM_COPY serves
    // three frames. A new menu command needs a line here too; the pane commands 810 to 813 have
    // none.
    const std::pair<int, const char*> hints[] = {
        {CM_OVERVIEW, "Selekteert het overzicht-venster"},
        {CM_THESAURUS, "Selekteert het thesaurus-venster"},
        {CM_DETAILED, "Selekteert het detail-venster"},
        {CM_MORPHOLOGY, "Selekteert het morfologie-venster"},
        {CM_USERWINDOW, "Selekteert het gebruikers-woordenboek"},
        {CM_COPY, "Zet het geselekteerde woord in het klembord"},
        {CM_CLEARALL, "Wist alle vensters en velden"},
        {CM_IMPORT, "Importeert woordenlijst"},
        {CM_EXPORT, "Exporteert gebruikerswoordenboek"},
        {CM_PASTECARD, "Zet de inhoud van het klembord in het invoerveld"},
        {CM_HELPINDEX, "Geeft hulp bij het gebruik van Quilvera"},
        {CM_ABOUT, "Geeft informatie over Quilvera"},
        {CM_PRODUCTINFO, "Geeft produkt-informatie"},
        {CM_FILEEXIT, "Sluit Quilvera af en verlaat het programma"},
        {CM_MORPHCLOSE, "Sluit morfologie af en keer terug naar hoofdvenster"},
        {CM_USERCLOSE, "Sluit gebruikerswoordenboek en keer terug naar hoofdvenster"},
        {CM_CUT, "Wist het geselekteerde woord en zet dit in het klembord"},
        {CM_PASTE, "Zet de inhoud van het klembord in het invoerveld"},
        {CM_OPENUSERDICT, "Opent of maakt een priv\xE9-woordenboek"},
    };
    for (const auto& [id, text] : hints) m.AddString(id, text);
}

// One control of a dialog, with its window class given by name. Position and size are in dialog
// units, which scale with the dialog's font, and not in pixels.
TDialogItemTemplate Control(const char* cls, int id, const char* text, uint32_t style, int x, int y, int w,
                            int h) {
    return TDialogItemTemplate{cls, id, text, style, x, y, w, h};
}

void RegisterDialogs(TModule& m) {
    // No caption style, so the dialog has no title bar. The right column is stacked by hand: the
    // first list runs from y 28 to 58, the label "Database:" follows at 63 and its list at 73.
    // Moving one control means moving those below it.
    TDialogTemplate about;
    about.X = 22;
    about.Y = 7;
    about.W = 282;
    about.H = 161;
    about.Style = WS_POPUP | DS_MODALFRAME;
    // Controls that the program has to reach carry an id of their own; fixed texts and lines share
    // -1 and can't be told apart by id. The frame of height 1 serves as a line under "CREDITS",
    // both centred on x 206 (176 + 60 / 2 and 191 + 30 / 2).
    about.Items = {
        Control("STATIC", IDC_ABOUTPICTURE, "Text", SS_LEFT, 9, 18, 106, 131),
        Control("BUTTON", IDOK, "OK", BS_PUSHBUTTON | WS_TABSTOP, 146, 132, 117, 18),
        Control("LISTBOX", IDC_PROGRAMCREDITS, "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 130, 28, 143, 30),
        Control("LISTBOX", IDC_DATABASECREDITS, "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 132, 73, 143, 51),
        Control("STATIC", -1, "CREDITS", SS_CENTER, 176, 5, 60, 8),
        Control("STATIC", -1, "Programma:", SS_LEFT, 130, 18, 55, 8),
        Control("STATIC", -1, "Database:", SS_LEFT, 131, 63, 55, 8),
        Control("STATIC", -1, "", SS_BLACKFRAME, 191, 14, 30, 1),
    };
    m.AddDialog(IDD_ABOUT, about);

    TDialogTemplate lookUp;
    lookUp.X = 10;
    lookUp.Y = 31;
    lookUp.W = 250;
    lookUp.H = 103;
    lookUp.Style = WS_POPUP | WS_VISIBLE | WS_DLGFRAME | WS_THICKFRAME | DS_MODALFRAME;
    // The height of 73 for the combo box includes its dropped-down list; closed, it shows just the
    // selection field. OK is the default button, pressed by Enter, and IDCANCEL is also the
    // command that Escape gives in a Windows dialog. The line at y 57 is wider than the dialog
    // (255 against 250), so it reaches both edges.
    lookUp.Items = {
        Control("EDIT", IDC_LOOKUPEDIT, "", WS_BORDER | WS_TABSTOP, 5, 20, 115, 12),
        Control("COMBOBOX", IDC_LOOKUPLIST, "", CBS_DROPDOWNLIST, 130, 20, 115, 73),
        Control("BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON, 30, 70, 80, 20),
        Control("BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON, 140, 70, 80, 20),
        Control("STATIC", -1, "Zoek op:", SS_LEFT, 6, 11, 30, 8),
        Control("STATIC", -1, "Monitor:", SS_LEFT, 129, 11, 30, 8),
        Control("STATIC", -1, "", SS_BLACKFRAME, 0, 57, 255, 1),
    };
    m.AddDialog(IDD_USERLOOKUP, lookUp);

    TDialogTemplate product;
    product.X = 22;
    product.Y = 6;
    product.W = 224;
    product.H = 195;
    product.Style = WS_POPUP | DS_MODALFRAME;
    // The text block runs from y 24 to 120, between the two bars at 17 and 124; a longer text
    // needs a taller block and a lower second bar. The line breaks are part of the string.
    product.Items = {
        Control("STATIC", IDC_PRODUCTPICTURE, "Text", SS_LEFT, 13, 12, 98, 137),
        Control("BUTTON", IDOK, "OK", BS_PUSHBUTTON | WS_TABSTOP, 56, 170, 117, 15),
        Control("STATIC", -1, "", SS_BLACKRECT, 0, 158, 226, 1),
        Control("STATIC", -1,
                "Quilvera Demo\n\nversie 2.0\n\nwoordenboek, thesaurus en morfologie in zes talen\n\n"
                "Nederlands, Engels, Frans, Duits, Spaans, Italiaans",
                SS_CENTER, 132, 24, 85, 96),
        Control("STATIC", -1, "", SS_BLACKRECT, 131, 17, 86, 2),
        Control("STATIC", -1, "", SS_BLACKRECT, 131, 124, 86, 2),
    };
    m.AddDialog(IDD_PRODUCTINFO, product);
}

} // namespace

// Call this before anything looks up one of these resources by id.
void RegisterProgramResources() {
    TModule& m = TModule::Program();
    RegisterMenus(m);
    RegisterAccelerators(m);
    RegisterHints(m);
    RegisterDialogs(m);
    // A glyph is stored under the id of its command, which is how a tool-bar button and its
    // picture belong together. The same number may also name a hint, as 2006 does, because bitmaps
    // and strings are added as separate kinds.
    m.AddBitmap(CM_OPENUSERDICT, OpenGlyph());
    m.AddBitmap(CM_CUT, CutGlyph());
    m.AddBitmap(CM_PASTE, PasteGlyph());
    m.AddBitmap(CM_COPY, CopyGlyph());
    m.AddBitmap(CM_PASTECARD, PasteCardGlyph());
    m.AddBitmap(IDB_LOGO, LogoPicture());
    m.AddIcon(IDI_PROGRAM, ProgramIcon());
}

} // namespace quilvera
