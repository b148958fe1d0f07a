#include "calc/map_shading.h"

#include <algorithm>
#include <cmath>

#include "files/safe_save.h"
#include "geo/geo_constants.h"
#include "geo/place_on_globe.h"
#include "sun/sun_altitude.h"

namespace {

struct Colour {
  double r, g, b;
};

constexpr Colour kPlainDay = {214, 228, 240};
constexpr Colour kPlainNight = {30, 42, 72};
constexpr Colour kVeil = {128, 128, 136};
constexpr double kVeilShare = 0.3;         // how grey the band is
constexpr double kDayOnNightShare = 0.12;  // how much of the day picture shows the land at night

RgbImage OnePixel(const Colour& c) {
  return {1, 1, {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g), static_cast<unsigned char>(c.b)}};
}

bool LoadPicture(const std::string& path, int minimumWidth, RgbImage& image, std::string& message) {
  std::string bytes;
  std::string why;
  if (!ReadWholeFile(path, bytes, why)) {
    message = why;
    return false;
  }
  if (!DecodeJpeg(bytes, minimumWidth, image, why)) {
    message = path + ": " + why;
    return false;
  }
  return true;
}

// The pixel index 0 ... size - 1 of a share 0 ... 1 of the picture's width or height; a share
// outside it is held at the edge before it is turned into an integer.
int PixelIndex(double share, int size) {
  if (!(share > 0)) return 0;  // NaN too
  if (share >= 1) return size - 1;
  return std::min(static_cast<int>(share * size), size - 1);
}

// The pixel of an equirectangular picture nearest to a point (radians, west positive).
Colour Sample(const RgbImage& image, const GeoPoint& point) {
  const double u = (geo::kPi - point.longitude) / geo::kTwoPi;  // 0 at 180 W, 1 at 180 E
  const double v = (geo::kHalfPi - point.latitude) / geo::kPi;
  const int x = PixelIndex(u, image.width);
  const int y = PixelIndex(v, image.height);
  const unsigned char* p = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3];
  return {double(p[0]), double(p[1]), double(p[2])};
}

Colour Mix(const Colour& a, const Colour& b, double share) {
  return {a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share};
}

// a with a share of b added, each channel at most 255.
Colour Brighten(const Colour& a, const Colour& b, double share) {
  return {std::min(255.0, a.r + b.r * share), std::min(255.0, a.g + b.g * share), std::min(255.0, a.b + b.b * share)};
}

}  // namespace

MapPictures PlainPictures() {
  MapPictures pictures;
  pictures.day = OnePixel(kPlainDay);
  pictures.night = OnePixel(kPlainNight);
  return pictures;
}

bool LoadMapPictures(const std::string& directory, int minimumWidth, MapPictures& pictures, std::string& message) {
  MapPictures loaded;
  const std::string folder = directory.empty() || directory.back() == '/' ? directory : directory + "/";
  if (!LoadPicture(folder + "earth.jpg", minimumWidth, loaded.day, message) ||
      !LoadPicture(folder + "night.jpg", minimumWidth, loaded.night, message)) {
    return false;
  }
  loaded.fromFiles = true;
  pictures = std::move(loaded);
  return true;
}

RgbImage PaintMap(int width, int height, const MapPictures& pictures, const GeoPoint& subsolar, const PixelPlace& place,
                  const PixelTint& tint) {
  RgbImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(std::size_t(width) * std::size_t(height) * 3, 255);
  const double bandDepth = std::sin(double{GrayLineBandDepth} * geo::kPi / geo::kDegreesPerHalfTurn);
  const double sinSun = std::sin(double{subsolar.latitude}), cosSun = std::cos(double{subsolar.latitude});
  unsigned char* out = image.pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, out += 3) {
      GeoPoint point;
      if (!place(x, y, point) || HasDamagedCoordinate(point)) continue;
      // The sine of the sun's altitude, as SunAltitude has it; the band's shares follow it.
      const double sinAltitude =
          std::sin(double{point.latitude}) * sinSun +
          std::cos(double{point.latitude}) * cosSun * std::cos(double{point.longitude} - double{subsolar.longitude});
      const Colour day = Sample(pictures.day, point);
      Colour colour = day;
      if (sinAltitude <= 0) {
        Colour night = Sample(pictures.night, point);
        if (pictures.fromFiles) night = Brighten(night, day, kDayOnNightShare);
        const double depth = -sinAltitude / bandDepth;
        colour = depth > 1 ? night : Mix(Mix(day, night, depth), kVeil, kVeilShare);
      }
      out[0] = static_cast<unsigned char>(colour.r + 0.5);
      out[1] = static_cast<unsigned char>(colour.g + 0.5);
      out[2] = static_cast<unsigned char>(colour.b + 0.5);
      if (tint) tint(point, out);
    }
  }
  return image;
}
