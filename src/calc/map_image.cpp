/*
 * Turns JPEG bytes into an RGB pixel buffer and such a buffer into PNG bytes, both wholly in
 * memory. Decoding reads the header first, settles on an output size from it and only then
 * allocates and decodes at that size. Encoding is split in two: the outer function owns the row
 * table and the output string, the inner one makes the libpng calls and returns false when libpng
 * jumps out.
 */
#include "calc/map_image.h"

#include <csetjmp>

#include <png.h>
#include <turbojpeg.h>

#include "calc/calc_session.h"

namespace {

constexpr int kLargestPicture = 16384;  // pixels either way after scaling, some 800 MB at most

}  // namespace

bool DecodeJpeg(const std::string& bytes, int minimumWidth, RgbImage& image, std::string& message) {
  tjhandle decoder = tjInitDecompress();
  if (decoder == nullptr) {
    message = tjGetErrorStr2(nullptr);
    return false;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto size = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colourspace = 0;
  bool decoded = false;
  if (tjDecompressHeader3(decoder, data, size, &width, &height, &subsampling, &colourspace) == 0 && width > 0 &&
      height > 0) {
    int factorCount = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&factorCount);
    int scaledWidth = width, scaledHeight = height;
    for (int i = 0; i < factorCount; ++i) {
      const tjscalingfactor f = factors[i];
      const int w = TJSCALED(width, f);
      // Only factors up to 1 count, and the narrowest width that still reaches the minimum wins:
      // for a width of 5400 and a minimum of 1000, 1/4 gives 1350 and is taken, while 1/8 gives
      // 675 and is passed over.
      if (f.num <= f.denom && w >= minimumWidth && w < scaledWidth) {
        scaledWidth = w;
        scaledHeight = TJSCALED(height, f);
      }
    }
    // Checked before the buffer is sized, so a header claiming huge dimensions costs no memory.
    if (scaledWidth > kLargestPicture || scaledHeight > kLargestPicture) {
      message = "the picture is larger than " + std::to_string(kLargestPicture) + " pixels across";
      tjDestroy(decoder);
      return false;
    }
    // Decoded into a local, so the caller's image stays as it was when decoding fails.
    RgbImage scaled;
    scaled.width = scaledWidth;
    scaled.height = scaledHeight;
    scaled.pixels.resize(std::size_t(scaledWidth) * std::size_t(scaledHeight) * 3);
    if (tjDecompress2(decoder, data, size, scaled.pixels.data(), scaledWidth, 0, scaledHeight, TJPF_RGB, 0) == 0) {
      image = std::move(scaled);
      decoded = true;
    }
  }
  // The text belongs to the decoder, so it is copied before tjDestroy.
  if (!decoded) message = tjGetErrorStr2(decoder);
  tjDestroy(decoder);
  return decoded;
}

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Given to libpng explicitly because a null flush function would select its default one, which
// expects a FILE rather than a string.
void Flush(png_structp) {}

// libpng reports errors by longjmp; this frame holds nothing that needs a destructor.
bool WritePng(const RgbImage& image, png_bytep* rows, std::string* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 at first; a later libpng error comes back here with a nonzero value and takes
  // the same cleanup path.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendBytes, Flush);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The fastest settings that still shrink photographs: one filter, a light deflate level.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, 3);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
  std::vector<png_bytep> rows(std::size_t(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Rows are packed without padding: at a width of 100, row 2 starts at byte 600. The cast is
    // there because libpng's row table takes non-const pointers.
    rows[std::size_t(y)] = const_cast<png_bytep>(&image.pixels[std::size_t(y) * std::size_t(image.width) * 3]);
  }
  std::string out;
  if (!WritePng(image, rows.data(), &out)) throw CommandFailure("the map picture could not be made");
  return out;
}
