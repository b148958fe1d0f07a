#pragma once
// The maps' pictures in memory, 8-bit RGB pixels row by row from the top left: read from JPEG
// with libjpeg-turbo and written as PNG with libpng.
#include <string>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // width x height x 3 bytes
};

// The picture in JPEG `bytes`, scaled down by the decoder to its smallest size that is still at
// least `minimumWidth` wide (full size when none is). False, with the decoder's message, when the
// bytes are not a JPEG picture it can read or it would still be over 16384 pixels either way.
bool DecodeJpeg(const std::string& bytes, int minimumWidth, RgbImage& image, std::string& message);

// The image as PNG bytes (8-bit RGB, no interlace); CommandFailure when libpng gives up.
std::string EncodePng(const RgbImage& image);
