#pragma once
// The world map: an equirectangular projection, 180 W at the left edge and 180 E at the right,
// 90 N at the top, with a graticule every 30 degrees over a picture width x width / 2 pixels.
#include "calc/map_scene.h"
#include "calc/map_shading.h"

// The tint, when given, is laid over the picture (a forecast's colours).
DrawnMap DrawWorldMap(const MapScene& scene, const MapPictures& pictures, int width, const PixelTint& tint = {});
