// The About dialog (template 300: the logo picture and two credits lists) and the product-information
// dialog (template 320: the logo picture and a product description). The main frame runs them modally
// and deletes them afterwards.
#pragma once

#include "platform/owl/controls.h"
#include "platform/owl/dialog.h"
#include "platform/owl/gdi.h"

#include <cstdint>
#include <memory>

namespace quilvera {

// A static control that shows the left 200 columns of the logo picture (bitmap 920), clipped to its size.
class TBitmapCtrl : public TStatic {
public:
    TBitmapCtrl(TWindow* parent, int resId, TModule* module = nullptr);
    ~TBitmapCtrl() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    int16_t GetPictureWidth() const { return Width; }
    int16_t GetPictureHeight() const { return Height; }

protected:
    void SetupWindow() override;

private:
    std::unique_ptr<TBitmap> Picture;
    int16_t Width = 0;
    int16_t Height = 0;

    DECLARE_RESPONSE_TABLE(TBitmapCtrl);
};

// The product-information dialog's picture control (control 321); it behaves as TBitmapCtrl.
class ProdBitmapCtrl : public TBitmapCtrl {
public:
    using TBitmapCtrl::TBitmapCtrl;
};

class AboutDlg : public TDialog {
public:
    explicit AboutDlg(TWindow* parent, int resId = 300, TModule* module = nullptr);
    ~AboutDlg() override;
    TListBox* GetProgramCredits() const { return ProgramCredits; }
    TListBox* GetDatabaseCredits() const { return DatabaseCredits; }
    TBitmapCtrl* GetPicture() const { return Picture; }

protected:
    // The picture control takes over control 301; then the dialog's set-up, which transfers
    // CreditsBuffer into the two lists.
    void SetupWindow() override;

private:
    TListBox* ProgramCredits;
    TListBox* DatabaseCredits;
    TBitmapCtrl* Picture = nullptr;
};

class productDlg : public TDialog {
public:
    explicit productDlg(TWindow* parent, int resId = 320, TModule* module = nullptr);
    ~productDlg() override;
    ProdBitmapCtrl* GetPicture() const { return Picture; }

protected:
    void SetupWindow() override;

private:
    ProdBitmapCtrl* Picture = nullptr;
};

} // namespace quilvera
