// A picture of the main window after a look-up of a demo word, written to main_window_huis.png in the
// test's working directory, with a few of the things it must show checked by their pixels.
#include "app/tests/support/fixture.h"

#include "platform/win/system.h"

#include <filesystem>
#include <string>

using namespace quilvera;

namespace {

using PictureTest = QuilveraTest;

TEST_F(PictureTest, MainWindowAfterLookingUpHuis) {
    if (!HaveDemoData()) GTEST_SKIP() << "the demo data are not built";
    UseDemoData();
    qvtest::SetDesktopSize(800, 600);
    Start();
    LookUp("huis");
    ASSERT_GE(QvGlobals.HitCount, 1);
    EXPECT_EQ(RowTexts(*Left(), 0)[0], "huis");
    EXPECT_EQ(RowTexts(*Right(), 0)[0], "house");
    qvtest::Click(*Left(), CellCentre(*Left(), 0, 0));
    qvtest::PumpMessages();
    EXPECT_FALSE(Frame()->AttributeTexts().empty());

    // The selected word in the highlight colour, the rest of its row light grey, in the right list too.
    TRect cell = Left()->ScreenRect(0, 0);
    int highlighted = 0;
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x)
            highlighted +=
                qvtest::PixelAt(*Left(), TPoint(x, y)) == TColor(GetSysColor(COLOR_HIGHLIGHT)) ? 1 : 0;
    EXPECT_GT(highlighted, cell.Width() * cell.Height() / 2);
    EXPECT_EQ(qvtest::PixelAt(*Left(), TPoint(2, cell.top + 2)), TColor::LtGray);
    TRect last = Right()->ScreenRect(0, Right()->GetRow(0)->GetCount() - 1);
    EXPECT_EQ(qvtest::PixelAt(*Right(), TPoint(last.right + 4, last.top + 2)), TColor::LtGray);

    std::string path = StartDir() + "/main_window_huis.png";
    ASSERT_TRUE(qvtest::WriteWindowPng(*Frame(), path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
