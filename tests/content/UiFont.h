// The font the window draws the UI with, loaded once for the content tests
// that measure text; a missing or unreadable font fails the test that asks.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Font.h"

inline const tv::Font& uiFont() {
    static tv::Font font;
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::string error;
        std::string path = tv::Font::findDefault();
        EXPECT_FALSE(path.empty()) << "no UI font installed (scripts/install-deps.sh installs it)";
        if (!path.empty()) {
            EXPECT_TRUE(font.load(path, error)) << path << ": " << error;
        }
    }
    return font;
}
