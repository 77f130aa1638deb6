// The program's module: its resources (menus, accelerator tables, string table, dialog templates,
// bitmaps and icons), declared by the program itself at start-up. A module argument of null everywhere
// in the class library means the program's module.
#pragma once

#include "platform/win/types.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One menu item; an item with Items is a pop-up. Texts are in the Windows character set; '&' marks the
// mnemonic and a tab separates the shown shortcut.
struct TMenuItemTemplate {
    std::string Text;
    int Id = 0;
    UINT Flags = 0; // MF_GRAYED, MF_SEPARATOR, MF_CHECKED
    std::vector<TMenuItemTemplate> Items;
};

// One accelerator: Flags FVIRTKEY with FCONTROL, FSHIFT, FALT as needed; Key a virtual key.
// Without FSHIFT the accelerator matches only while Shift is up (and likewise Ctrl and Alt).
struct TAccelerator {
    BYTE Flags = 0;
    UINT Key = 0;
    int Command = 0;
};

// One control of a dialog template; rectangle in dialog units.
struct TDialogItemTemplate {
    std::string ClassName; // "EDIT", "BUTTON", "STATIC", "LISTBOX", "COMBOBOX"
    int Id = -1;
    std::string Text;
    uint32_t Style = 0; // WS_* together with the class's style (BS_*, ES_*, SS_*, CBS_*, LBS_*)
    int X = 0, Y = 0, W = 0, H = 0;
};

// A dialog template; one dialog unit is a quarter of the font's average character width horizontally
// and an eighth of its height vertically.
struct TDialogTemplate {
    int X = 0, Y = 0, W = 0, H = 0;
    uint32_t Style = 0;
    std::string Caption;
    std::string FontFace = "MS Sans Serif";
    int PointSize = 8;
    std::vector<TDialogItemTemplate> Items;
};

// A picture: width x height pixels, rows from the top, each pixel 0xAARRGGBB.
struct TBitmapData {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

class TModule {
public:
    // The program's module.
    static TModule& Program();
    // The module an argument names (null: the program's).
    static TModule& Of(TModule* module) { return module != nullptr ? *module : Program(); }

    void AddMenu(int id, std::vector<TMenuItemTemplate> popups);
    void AddAccelerators(int id, std::vector<TAccelerator> table);
    void AddString(int id, std::string text);
    void AddDialog(int id, TDialogTemplate dialog);
    // A bitmap from pixels, or from a PNG file (false when the file cannot be read).
    void AddBitmap(int id, TBitmapData bitmap);
    bool AddBitmapFile(int id, const std::string& pngPath);
    // Writes a picture as a PNG file (8-bit RGBA), replacing the file whole (platform/dos); false when the
    // picture is empty or does not match its size, or the file cannot be written.
    static bool SaveBitmapFile(const TBitmapData& bitmap, const std::string& pngPath);
    void AddIcon(int id, TBitmapData icon);

    // Null when the module has no such resource.
    const std::vector<TMenuItemTemplate>* FindMenu(int id) const;
    const std::vector<TAccelerator>* FindAccelerators(int id) const;
    const std::string* FindString(int id) const;
    const TDialogTemplate* FindDialog(int id) const;
    const TBitmapData* FindBitmap(int id) const;
    const TBitmapData* FindIcon(int id) const;

    // Copies string id into buf (at most size - 1 characters and a NUL); returns the number copied,
    // 0 (with an empty buf) when there is no such string.
    int LoadString(UINT id, char* buf, int size) const;

    // Removes every resource (tests).
    void Clear();

private:
    std::map<int, std::vector<TMenuItemTemplate>> menus_;
    std::map<int, std::vector<TAccelerator>> accelerators_;
    std::map<int, std::string> strings_;
    std::map<int, TDialogTemplate> dialogs_;
    std::map<int, TBitmapData> bitmaps_;
    std::map<int, TBitmapData> icons_;
};
