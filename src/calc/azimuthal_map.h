#pragma once
// The great-circle map about a centre: azimuthal equidistant out to the antipode (the rim), with
// bearing spokes every 30 degrees and distance rings, over a picture width x width pixels that
// the disc fills.
#include "calc/map_scene.h"
#include "calc/map_shading.h"
#include "geo/distance_unit.h"

// The distance rings are every 2,500 statute miles, or every 5,000 km. The tint, when given, is
// laid over the picture.
DrawnMap DrawAzimuthalMap(const MapScene& scene, const MapPictures& pictures, const GeoPoint& centre,
                          DistanceUnit rings, int width, const PixelTint& tint = {});
