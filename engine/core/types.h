#pragma once
// Plain value types shared by the whole engine.
#include <cstdint>
#include <string>

namespace ZOR {

// Wide text is UTF-16 everywhere (Linux wchar_t is 32 bits).
using WChar = char16_t;
using WString = std::u16string;

struct ZS_VECTOR2 {
    float x = 0.0f;
    float y = 0.0f;
    // Two blank-separated numbers; fewer than two parts leave the vector unchanged.
    void parse(const std::string& text);
};

struct ZS_VECTOR3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct ZS_POINT {
    int x = 0;
    int y = 0;
};

// Packed colour 0xAARRGGBB; in memory its bytes run blue, green, red, alpha.
using ZS_COLOR = uint32_t;

struct ZS_COLORf {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    ZS_COLOR toARGB() const;
};

}  // namespace ZOR
