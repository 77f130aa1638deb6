// The fixture of the class library's tests: a clean layer state around every test.
#pragma once

#include "platform/owl/module.h"
#include "platform/owl/testing.h"
#include "platform/win/testhook.h"

#include <gtest/gtest.h>

class OwlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A 16 x 15 bitmap of one colour (for tool-bar glyphs and pictures).
TBitmapData SolidBitmap(int width, int height, uint32_t argb);
