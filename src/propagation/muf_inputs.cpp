// The inputs of one path for the classic model, from their parts.
#include "propagation/muf_model.h"

MufInputs MakeMufInputs(float declination, float equationOfTime, float txLatitude, float txLongitude, float rxLatitude,
                        float pathAngle, float bearing, int hopCount, float sunspotNumber, const PathFactors& factors) {
  MufInputs inputs;
  inputs.declination = declination;
  inputs.equationOfTime = equationOfTime;
  inputs.txLatitude = txLatitude;
  inputs.txLongitude = txLongitude;
  inputs.rxLatitude = rxLatitude;
  inputs.pathAngle = pathAngle;
  inputs.bearing = bearing;
  inputs.hopCount = hopCount;
  inputs.sunspotNumber = sunspotNumber;
  inputs.pathLengthFactor = factors.pathLengthFactor;
  inputs.seasonFactor = factors.seasonFactor;
  return inputs;
}
