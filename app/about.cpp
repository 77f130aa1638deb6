/*
 * Shows two dialogs with a picture, one of them together with two credits lists. Each dialog
 * creates its picture control in SetupWindow; the control loads the logo in its own SetupWindow,
 * and Paint copies it to the screen from there.
 */
#include "app/about.h"

#include "app/globals.h"
#include "app/resources.h"

namespace quilvera {

DEFINE_RESPONSE_TABLE1(TBitmapCtrl, TStatic)
EV_WM_PAINT, END_RESPONSE_TABLE;

TBitmapCtrl::TBitmapCtrl(TWindow* parent, int resId, TModule* module) : TStatic(parent, resId, 0, module) {}

TBitmapCtrl::~TBitmapCtrl() = default;

void TBitmapCtrl::SetupWindow() {
    TStatic::SetupWindow();
    Picture = std::make_unique<TBitmap>(GetModule(), IDB_LOGO);
    Width = 200;
    Height = static_cast<int16_t>(Picture->Height());
}

void TBitmapCtrl::Paint(TDC& dc, bool, TRect&) {
    if (Picture == nullptr || Picture->IsEmpty()) return;
    TMemoryDC memory(dc);
    memory.SelectObject(*Picture);
    dc.BitBlt(0, 0, Width, Height, memory, 0, 0, SRCCOPY);
    // The bitmap leaves the memory context before that context goes, because GDI does not delete a
    // bitmap that is still selected.
    memory.RestoreBitmap();
}

AboutDlg::AboutDlg(TWindow* parent, int resId, TModule* module) : TDialog(parent, resId, module) {
    // The two lists are created in the order of CreditsBuffer's fields, since the transfer walks
    // the children in turn.
    ProgramCredits = new TListBox(this, IDC_PROGRAMCREDITS, module);
    DatabaseCredits = new TListBox(this, IDC_DATABASECREDITS, module);
    ProgramCredits->EnableTransfer();
    DatabaseCredits->EnableTransfer();
    SetTransferBuffer(&CreditsBuffer);
}

AboutDlg::~AboutDlg() = default;

void AboutDlg::SetupWindow() {
    Picture = new TBitmapCtrl(this, IDC_ABOUTPICTURE);
    TDialog::SetupWindow();
}

productDlg::productDlg(TWindow* parent, int resId, TModule* module) : TDialog(parent, resId, module) {}

productDlg::~productDlg() = default;

void productDlg::SetupWindow() {
    Picture = new ProdBitmapCtrl(this, IDC_PRODUCTPICTURE);
    TDialog::SetupWindow();
}

} // namespace quilvera
