#pragma once
// The picture under a map's lines: every pixel shows the point of the Earth the projection puts
// there, from the day picture where the sun is up, from the night picture where it is more than
// GrayLineBandDepth degrees down, and from a mix of the two, veiled grey, across the gray-line band.
#include <functional>
#include <string>

#include "calc/map_image.h"
#include "geo/great_circle.h"

// Two equirectangular world pictures: 180 W at the left edge, 180 E at the right, 90 N at the
// top. Without picture files each is one pixel of a plain colour.
struct MapPictures {
  RgbImage day;
  RgbImage night;
  bool fromFiles = false;
};

// The plain day and night colours, for a map drawn without pictures.
MapPictures PlainPictures();

// DIRECTORY/earth.jpg and DIRECTORY/night.jpg, decoded at least `minimumWidth` wide. False, with
// a message naming the file, when either cannot be read or decoded; `pictures` is then unchanged.
bool LoadMapPictures(const std::string& directory, int minimumWidth, MapPictures& pictures, std::string& message);

// The point a projection shows at pixel (x, y) of its picture; false where the map has no point.
using PixelPlace = std::function<bool(int x, int y, GeoPoint& point)>;

// A colour laid over the picture at a point of the Earth: changes the pixel's red, green and blue.
using PixelTint = std::function<void(const GeoPoint& point, unsigned char* rgb)>;

// A width x height picture of the Earth under the sun at `subsolar`; pixels without a point are white.
// and with a tint, the tint laid over every pixel with a point.
RgbImage PaintMap(int width, int height, const MapPictures& pictures, const GeoPoint& subsolar, const PixelPlace& place,
                  const PixelTint& tint = {});
