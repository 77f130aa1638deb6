// Pictures written as PNG files and read back as the program's resources read them.
#include "platform/dos/dos.h"
#include "platform/owl/module.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

// Saves small pictures as PNG files in a temporary directory and reads them back through the
// program module. A test writes with SaveBitmapFile, registers the file under an id with
// AddBitmapFile and fetches the pixels by that id with FindBitmap. The module is shared by the
// whole program, so TearDown clears it after removing the files.
class ModuleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the trailing X characters in place, so the pattern must be a writable
        // array.
        char pattern[] = "/tmp/qv-module-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // rmdir removes only an empty directory, so the files go first. A test that saves under
        // another name must add it here.
        for (const char* name : {"/icon.png", "/old.png"}) dos::remove_file((dir_ + name).c_str());
        ::rmdir(dir_.c_str());
        TModule::Program().Clear();
    }
    std::string dir_;
};

TEST_F(ModuleFileTest, SavedPictureReadsBackPixelForPixel) {
    // 3 x 2: opaque red, opaque green, transparent; blue, white, grey.
    TBitmapData picture{3, 2, {0xFFFF0000, 0xFF00FF00, 0x00000000, 0xFF0000FF, 0xFFFFFFFF, 0xFF808080}};
    std::string path = dir_ + "/icon.png";
    ASSERT_TRUE(TModule::SaveBitmapFile(picture, path));
    ASSERT_TRUE(TModule::Program().AddBitmapFile(7, path));
    const TBitmapData* back = TModule::Program().FindBitmap(7);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width, 3);
    EXPECT_EQ(back->Height, 2);
    // Qt keeps a fully transparent pixel's colour as 0; every other pixel comes back exactly.
    EXPECT_EQ(back->Pixels, picture.Pixels);
}

TEST_F(ModuleFileTest, PictureThatDoesNotMatchItsSizeOrAFailedWriteLeavesTheOldFile) {
    std::string path = dir_ + "/old.png";
    TBitmapData old{1, 1, {0xFF123456}};
    ASSERT_TRUE(TModule::SaveBitmapFile(old, path));
    int64_t size = dos::file_size(path.c_str());
    ASSERT_GT(size, 0);

    // A 2 x 2 picture needs four pixels and this one has three.
    EXPECT_FALSE(TModule::SaveBitmapFile(TBitmapData{2, 2, {1, 2, 3}}, path));
    EXPECT_FALSE(TModule::SaveBitmapFile(TBitmapData{}, path));
    EXPECT_FALSE(TModule::SaveBitmapFile(old, dir_ + "/missing/x.png"));
    // This picture is valid, so only the injected failure of the first write can make the save
    // return false.
    dos::fail_at(dos::Fault::write, 1);
    EXPECT_FALSE(TModule::SaveBitmapFile(TBitmapData{2, 1, {0xFF000000, 0xFFFFFFFF}}, path));
    dos::clear_faults();

    ASSERT_TRUE(TModule::Program().AddBitmapFile(8, path));
    EXPECT_EQ(TModule::Program().FindBitmap(8)->Pixels, old.Pixels);
    // Equal size as well as equal pixels: none of the four failed saves altered the file.
    EXPECT_EQ(dos::file_size(path.c_str()), size);
}

} // namespace
