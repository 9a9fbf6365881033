#pragma once
// Small images made in memory for the texture tests, one colour throughout.
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace testimages {

std::vector<unsigned char> png(int width, int height, ZOR::ZS_COLOR argb);
std::vector<unsigned char> bmp(int width, int height, ZOR::ZS_COLOR argb);
std::vector<unsigned char> tga(int width, int height, ZOR::ZS_COLOR argb);
std::vector<unsigned char> jpeg(int width, int height, ZOR::ZS_COLOR argb);
// A PNG whose texels the caller gives, packed ARGB row by row.
std::vector<unsigned char> pngOf(int width, int height, const std::vector<ZOR::ZS_COLOR>& texels);

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace testimages
