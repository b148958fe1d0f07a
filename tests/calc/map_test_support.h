/*
 * Tests use these helpers to turn a finished map back into values they can compare, and to make
 * source pictures for one. ParseSvgDocument flattens the SVG into a list that is searched by id or
 * class, and an element's path data can go on to ReadPathData. An embedded picture passes from its
 * href through DecodeBase64 and DecodePngPicture into an RgbImage, which PixelAt samples.
 * WriteSolidJpeg works the other way, from a colour to a file.
 */
#pragma once
// Reading the maps back in tests: the SVG's elements through expat, its path data, the embedded
// PNG through libpng, and small solid-colour JPEG pictures to paint a map from.
#include <expat.h>
#include <png.h>
#include <turbojpeg.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc/map_image.h"

struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // character data directly inside it

  // A missing attribute and one without a leading number both give 0, so check for presence where
  // 0 is a meaningful value. Trailing text is ignored: "12.5px" gives 12.5.
  double Number(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? 0 : std::strtod(found->second.c_str(), nullptr);
  }
};

struct SvgDocument {
  bool wellFormed = false;
  std::vector<SvgElement> elements;  // in document order

  // The first match in document order wins. The pointer leads into `elements`, so it holds only
  // while this document lives and the vector is unchanged.
  const SvgElement* ById(const std::string& id) const {
    for (const SvgElement& e : elements) {
      const auto found = e.attributes.find("id");
      if (found != e.attributes.end() && found->second == id) return &e;
    }
    return nullptr;
  }
  // The whole attribute is compared, so class="a b" is not found under "a".
  std::vector<const SvgElement*> ByClass(const std::string& name) const {
    std::vector<const SvgElement*> found;
    for (const SvgElement& e : elements) {
      const auto c = e.attributes.find("class");
      if (c != e.attributes.end() && c->second == name) found.push_back(&e);
    }
    return found;
  }
};

inline SvgDocument ParseSvgDocument(const std::string& text) {
  struct Reading {
    SvgDocument document;
    // Indices of the elements not yet closed, innermost last; pointers would dangle when
    // `elements` grows.
    std::vector<std::size_t> open;
  } reading;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &reading);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto* r = static_cast<Reading*>(data);
        SvgElement element;
        element.name = name;
        // Expat passes names and values alternately, ended by a null pointer.
        for (int i = 0; attributes[i] != nullptr; i += 2) element.attributes[attributes[i]] = attributes[i + 1];
        r->open.push_back(r->document.elements.size());
        r->document.elements.push_back(std::move(element));
      },
      [](void* data, const XML_Char*) { static_cast<Reading*>(data)->open.pop_back(); });
  // Expat may split one run of text over several calls, hence the append. Text goes to the
  // innermost open element: <a>x<b>y</b>z</a> gives "xz" for a and "y" for b.
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* s, int length) {
    auto* r = static_cast<Reading*>(data);
    if (!r->open.empty()) r->document.elements[r->open.back()].text.append(s, std::size_t(length));
  });
  // The final 1 marks the input as complete, so an unclosed element is an error. After a failure
  // the elements read so far remain, so test `wellFormed` first.
  reading.document.wellFormed = XML_Parse(parser, text.data(), int(text.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return reading.document;
}

// The points of path data made of "M x y" and "L x y" steps; `lines` counts the M steps, and
// `strokes` holds the points of each line.
struct PathData {
  std::vector<std::pair<double, double>> points;
  int lines = 0;
  std::vector<std::vector<std::pair<double, double>>> strokes;
};
inline PathData ReadPathData(const std::string& d) {
  PathData data;
  const char* p = d.c_str();
  // Each step is a letter and two numbers; strtod skips the blanks before them. "M 1 2 L 3 4 M 5
  // 6" gives three points, `lines` 2, and strokes of two and one points.
  while (*p != '\0') {
    const char step = *p++;
    if (step == ' ') continue;
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    const double y = std::strtod(end, &end);
    p = end;
    if (step == 'M') ++data.lines;
    // Data that begins with L still gets a stroke to hold its points, though `lines` does not
    // count it.
    if (step == 'M' || data.strokes.empty()) data.strokes.emplace_back();
    data.points.emplace_back(x, y);
    data.strokes.back().emplace_back(x, y);
  }
  return data;
}

inline std::string DecodeBase64(const std::string& text) {
  std::string bytes;
  unsigned value = 0;
  int bits = 0;
  for (char c : text) {
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // strchr also finds the terminating null, so a zero byte is ruled out first.
    const char* at = c == '\0' ? nullptr : std::strchr(digits, c);
    if (at == nullptr) break;  // "=" ends the data
    // Old bits are never cleared, as the mask below picks out the current eight. In "TQ==", 19 and
    // 16 make 1232; shifted right by the 4 spare bits that is 77, "M", and the spare bits are
    // dropped.
    value = value << 6 | unsigned(at - digits);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return bytes;
}

namespace map_test_detail {

struct PngSource {
  const std::string* bytes;
  std::size_t offset;
};

inline void TakeBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  // The offset never passes the size, so the subtraction cannot wrap. png_error does not return,
  // so the copy runs only when enough bytes remain.
  if (source->bytes->size() - source->offset < length) png_error(png, "short");
  std::memcpy(data, source->bytes->data() + source->offset, length);
  source->offset += length;
}

// libpng's errors longjmp here; the frame holds plain values only.
inline bool ReadPng(PngSource* source, RgbImage* image, std::vector<png_bytep>* rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  // The null check must come first, since png_jmpbuf needs a valid struct. setjmp gives 0 at first
  // and nonzero when libpng reports an error later, so this branch also cleans up after a failed
  // read.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, source, TakeBytes);
  png_read_info(png, info);
  // Just this format matches the three bytes per pixel that the sizes and row pointers below
  // assume.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB || png_get_bit_depth(png, info) != 8) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  image->width = int(png_get_image_width(png, info));
  image->height = int(png_get_image_height(png, info));
  image->pixels.resize(std::size_t(image->width) * std::size_t(image->height) * 3);
  rows->resize(std::size_t(image->height));
  // libpng writes straight into `pixels` through these pointers, so it must not be resized until
  // the read ends.
  for (std::size_t y = 0; y < rows->size(); ++y) (*rows)[y] = &image->pixels[y * std::size_t(image->width) * 3];
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace map_test_detail

// An 8-bit RGB PNG back to pixels; false when the bytes are not one.
inline bool DecodePngPicture(const std::string& bytes, RgbImage& image) {
  map_test_detail::PngSource source{&bytes, 0};
  std::vector<png_bytep> rows;
  return map_test_detail::ReadPng(&source, &image, &rows);
}

// The picture an SVG map embeds in its <image id="picture">.
inline bool EmbeddedPicture(const SvgDocument& svg, RgbImage& image) {
  const SvgElement* picture = svg.ById("picture");
  if (picture == nullptr) return false;
  const std::string prefix = "data:image/png;base64,";
  const auto href = picture->attributes.find("href");
  if (href == picture->attributes.end() || href->second.compare(0, prefix.size(), prefix) != 0) return false;
  return DecodePngPicture(DecodeBase64(href->second.substr(prefix.size())), image);
}

struct Rgb {
  int r, g, b;
};

inline Rgb PixelAt(const RgbImage& image, int x, int y) {
  // Rows follow each other without padding: at width 10, pixel (2, 1) starts at byte 36. The
  // coordinates must lie inside the picture.
  const unsigned char* p = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3];
  return {p[0], p[1], p[2]};
}

// A JPEG file of one colour.
inline void WriteSolidJpeg(const std::string& path, int width, int height, Rgb colour) {
  std::vector<unsigned char> pixels;
  for (int i = 0; i < width * height; ++i) {
    pixels.insert(pixels.end(), {static_cast<unsigned char>(colour.r), static_cast<unsigned char>(colour.g),
                                 static_cast<unsigned char>(colour.b)});
  }
  tjhandle encoder = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // Pitch 0 means tightly packed rows. With a null buffer TurboJPEG allocates the output itself,
  // which is why tjFree releases it. JPEG is lossy even at quality 95, so decoded colours may
  // differ slightly.
  tjCompress2(encoder, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(jpeg), std::streamsize(size));
  tjFree(jpeg);
  tjDestroy(encoder);
}
