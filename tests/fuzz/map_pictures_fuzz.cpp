// The maps' pictures from a hostile JPEG: the first five bytes choose the map (world or
// great-circle, 200 ... 263 pixels), the moment and the centre; the rest is the JPEG given as both
// the day and the night picture. A picture the decoder takes has its size and all its pixels;
// either way the map is drawn: its PNG is whole, its document ends, holds no "nan" or "inf", and
// every point of the terminator and of the band's edge lies inside the picture.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/azimuthal_map.h"
#include "calc/map_image.h"
#include "calc/world_map.h"
#include "fuzz/fuzz_check.h"
#include "geo/angles.h"

namespace {

constexpr std::size_t kChoiceBytes = 5;

// The number in attribute `name` of the element holding `marker` ("id=\"picture\"").
double AttributeOf(const std::string& svg, const std::string& marker, const std::string& name) {
  const std::size_t element = svg.find(marker);
  FUZZ_CHECK(element != std::string::npos);
  const std::size_t start = svg.rfind('<', element);
  const std::size_t at = svg.find(" " + name + "=\"", start);
  FUZZ_CHECK(at != std::string::npos && at < svg.find('>', element));
  return std::strtod(svg.c_str() + at + name.size() + 3, nullptr);
}

// The path data of the element with this id.
std::string PathData(const std::string& svg, const std::string& id) {
  const std::size_t element = svg.find("id=\"" + id + "\" d=\"");
  FUZZ_CHECK(element != std::string::npos);
  const std::size_t start = element + id.size() + 9;
  return svg.substr(start, svg.find('"', start) - start);
}

// Every point of the path data lies in the rectangle (a tenth of a pixel for the rounding).
void CheckInside(const std::string& d, double left, double top, double right, double bottom) {
  const char* p = d.c_str();
  while (*p != '\0') {
    if (*p == ' ') {
      ++p;
      continue;
    }
    FUZZ_CHECK(*p == 'M' || *p == 'L');
    char* end = nullptr;
    const double x = std::strtod(p + 1, &end);
    const double y = std::strtod(end, &end);
    FUZZ_CHECK(x >= left - 0.1 && x <= right + 0.1 && y >= top - 0.1 && y <= bottom + 0.1);
    p = end;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kChoiceBytes) return 0;
  const bool azimuthal = (data[0] & 1) != 0;
  const int width = 200 + (data[0] >> 1) % 64;
  const float hours = float(data[1]) * 24 / 256;
  const int dayOfYear = 1 + (data[2] | data[3] << 8) % 365;
  const GeoPoint centre = {DegToRad(float(data[4] % 181) - 90), DegToRad(float(data[3]) * 360 / 256 - 180)};
  const std::string jpeg(reinterpret_cast<const char*>(data + kChoiceBytes), size - kChoiceBytes);

  MapPictures pictures = PlainPictures();
  RgbImage picture;
  std::string message;
  if (DecodeJpeg(jpeg, width, picture, message)) {
    FUZZ_CHECK(picture.width > 0 && picture.height > 0 && picture.width <= 16384 && picture.height <= 16384);
    FUZZ_CHECK(picture.pixels.size() == std::size_t(picture.width) * std::size_t(picture.height) * 3);
    pictures.day = picture;
    pictures.night = picture;
    pictures.fromFiles = true;
  } else {
    FUZZ_CHECK(!message.empty());
  }

  MapScene scene;
  scene.subsolar = SubsolarPoint(SunPosition(float(dayOfYear)), hours);
  AddSunLines(scene);
  MapPath path;
  path.from = centre;
  const float toWest = float(data[3]) * 360 / 256 - 180 + 100;
  path.to = {-centre.latitude, DegToRad(toWest > 180 ? toWest - 360 : toWest)};
  path.strokes = GreatCircleStrokes(path.from, path.to, (data[1] & 1) != 0);
  scene.path = path;
  const DrawnMap map = azimuthal ? DrawAzimuthalMap(scene, pictures, centre, DistanceUnit::kStatuteMiles, width)
                                 : DrawWorldMap(scene, pictures, width);
  // The picture under the lines is a PNG (its signature in base64).
  FUZZ_CHECK(map.svg.find("href=\"data:image/png;base64,iVBORw0KGgo") != std::string::npos);
  FUZZ_CHECK(map.svg.size() > 7 && map.svg.compare(map.svg.size() - 7, 7, "</svg>\n") == 0);
  std::string text = map.svg;  // without the picture's base64, where any three letters may come
  const std::size_t image = text.find("<image");
  FUZZ_CHECK(image != std::string::npos);
  text.erase(image, text.find("/>", image) - image);
  FUZZ_CHECK(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos);
  const double left = AttributeOf(map.svg, "id=\"picture\"", "x"), top = AttributeOf(map.svg, "id=\"picture\"", "y");
  FUZZ_CHECK(AttributeOf(map.svg, "id=\"picture\"", "width") == width);
  const double height = AttributeOf(map.svg, "id=\"picture\"", "height");
  FUZZ_CHECK(height == (azimuthal ? width : width / 2));
  for (const char* line : {"terminator", "band-edge"}) {
    CheckInside(PathData(map.svg, line), left, top, left + width, top + height);
  }
  return 0;
}
