// The three built-in FOT/MUF ratio tables and the choice between them.
#include "propagation/fot_tables.h"

// Columns: UTC hours 0, 4, 8, 12, 16, 20. Comments give the 1-based row, its latitude band and
// season group.

// Sunspot number below 50.
const FotRatioTable LowFotTable = {{
    {{0.60f, 0.65f, 0.69f, 0.72f, 0.68f, 0.67f}},  //  1: 80 deg, group 1
    {{0.68f, 0.71f, 0.75f, 0.76f, 0.75f, 0.70f}},  //  2: 70 deg, group 1
    {{0.74f, 0.76f, 0.80f, 0.80f, 0.82f, 0.73f}},  //  3: 60 deg, group 1
    {{0.79f, 0.78f, 0.83f, 0.85f, 0.84f, 0.76f}},  //  4: 50 deg, group 1
    {{0.81f, 0.79f, 0.85f, 0.87f, 0.89f, 0.77f}},  //  5: 40 deg, group 1
    {{0.81f, 0.74f, 0.86f, 0.82f, 0.85f, 0.78f}},  //  6: 30 deg, group 1
    {{0.78f, 0.67f, 0.87f, 0.75f, 0.77f, 0.79f}},  //  7: 20 deg, group 1
    {{0.71f, 0.70f, 0.88f, 0.86f, 0.87f, 0.79f}},  //  8: 10 deg, group 1
    {{0.67f, 0.72f, 0.74f, 0.73f, 0.80f, 0.65f}},  //  9: 80 deg, group 2
    {{0.70f, 0.75f, 0.76f, 0.74f, 0.82f, 0.69f}},  // 10: 70 deg, group 2
    {{0.73f, 0.78f, 0.80f, 0.75f, 0.81f, 0.73f}},  // 11: 60 deg, group 2
    {{0.75f, 0.80f, 0.81f, 0.76f, 0.81f, 0.76f}},  // 12: 50 deg, group 2
    {{0.77f, 0.81f, 0.81f, 0.77f, 0.80f, 0.78f}},  // 13: 40 deg, group 2
    {{0.78f, 0.80f, 0.82f, 0.78f, 0.81f, 0.74f}},  // 14: 30 deg, group 2
    {{0.77f, 0.75f, 0.83f, 0.81f, 0.83f, 0.69f}},  // 15: 20 deg, group 2
    {{0.76f, 0.66f, 0.86f, 0.89f, 0.86f, 0.75f}},  // 16: 10 deg, group 2
    {{0.68f, 0.79f, 0.84f, 0.87f, 0.85f, 0.76f}},  // 17: 80 deg, group 3
    {{0.70f, 0.81f, 0.83f, 0.86f, 0.86f, 0.77f}},  // 18: 70 deg, group 3
    {{0.72f, 0.84f, 0.83f, 0.84f, 0.86f, 0.81f}},  // 19: 60 deg, group 3
    {{0.75f, 0.85f, 0.82f, 0.83f, 0.85f, 0.84f}},  // 20: 50 deg, group 3
    {{0.79f, 0.85f, 0.80f, 0.82f, 0.83f, 0.85f}},  // 21: 40 deg, group 3
    {{0.79f, 0.82f, 0.78f, 0.80f, 0.81f, 0.80f}},  // 22: 30 deg, group 3
    {{0.77f, 0.78f, 0.77f, 0.79f, 0.79f, 0.73f}},  // 23: 20 deg, group 3
    {{0.74f, 0.75f, 0.80f, 0.83f, 0.82f, 0.69f}},  // 24: 10 deg, group 3
}};

// Sunspot number 50 to 99.
const FotRatioTable MediumFotTable = {{
    {{0.76f, 0.78f, 0.68f, 0.67f, 0.62f, 0.70f}},  //  1: 80 deg, group 1
    {{0.79f, 0.81f, 0.74f, 0.70f, 0.73f, 0.73f}},  //  2: 70 deg, group 1
    {{0.82f, 0.83f, 0.79f, 0.75f, 0.80f, 0.76f}},  //  3: 60 deg, group 1
    {{0.84f, 0.82f, 0.83f, 0.81f, 0.84f, 0.78f}},  //  4: 50 deg, group 1
    {{0.83f, 0.81f, 0.85f, 0.86f, 0.86f, 0.79f}},  //  5: 40 deg, group 1
    {{0.78f, 0.76f, 0.85f, 0.85f, 0.85f, 0.78f}},  //  6: 30 deg, group 1
    {{0.74f, 0.71f, 0.85f, 0.83f, 0.82f, 0.76f}},  //  7: 20 deg, group 1
    {{0.77f, 0.69f, 0.87f, 0.86f, 0.85f, 0.78f}},  //  8: 10 deg, group 1
    {{0.64f, 0.61f, 0.73f, 0.74f, 0.74f, 0.67f}},  //  9: 80 deg, group 2
    {{0.68f, 0.71f, 0.77f, 0.74f, 0.78f, 0.70f}},  // 10: 70 deg, group 2
    {{0.70f, 0.75f, 0.80f, 0.72f, 0.78f, 0.73f}},  // 11: 60 deg, group 2
    {{0.73f, 0.77f, 0.81f, 0.74f, 0.76f, 0.75f}},  // 12: 50 deg, group 2
    {{0.75f, 0.78f, 0.82f, 0.78f, 0.76f, 0.76f}},  // 13: 40 deg, group 2
    {{0.77f, 0.76f, 0.82f, 0.83f, 0.78f, 0.72f}},  // 14: 30 deg, group 2
    {{0.75f, 0.73f, 0.84f, 0.87f, 0.81f, 0.69f}},  // 15: 20 deg, group 2
    {{0.79f, 0.68f, 0.86f, 0.89f, 0.84f, 0.80f}},  // 16: 10 deg, group 2
    {{0.82f, 0.80f, 0.82f, 0.85f, 0.80f, 0.79f}},  // 17: 80 deg, group 3
    {{0.83f, 0.82f, 0.79f, 0.82f, 0.82f, 0.82f}},  // 18: 70 deg, group 3
    {{0.83f, 0.82f, 0.77f, 0.79f, 0.82f, 0.83f}},  // 19: 60 deg, group 3
    {{0.81f, 0.81f, 0.76f, 0.77f, 0.81f, 0.82f}},  // 20: 50 deg, group 3
    {{0.78f, 0.78f, 0.75f, 0.78f, 0.78f, 0.78f}},  // 21: 40 deg, group 3
    {{0.77f, 0.73f, 0.75f, 0.79f, 0.77f, 0.74f}},  // 22: 30 deg, group 3
    {{0.77f, 0.69f, 0.78f, 0.82f, 0.78f, 0.73f}},  // 23: 20 deg, group 3
    {{0.79f, 0.63f, 0.84f, 0.85f, 0.81f, 0.77f}},  // 24: 10 deg, group 3
}};

// Sunspot number 100 and above.
const FotRatioTable HighFotTable = {{
    {{0.62f, 0.70f, 0.74f, 0.67f, 0.64f, 0.73f}},  //  1: 80 deg, group 1
    {{0.69f, 0.74f, 0.77f, 0.72f, 0.72f, 0.78f}},  //  2: 70 deg, group 1
    {{0.77f, 0.78f, 0.81f, 0.80f, 0.79f, 0.82f}},  //  3: 60 deg, group 1
    {{0.83f, 0.80f, 0.84f, 0.87f, 0.84f, 0.86f}},  //  4: 50 deg, group 1
    {{0.86f, 0.81f, 0.87f, 0.90f, 0.87f, 0.87f}},  //  5: 40 deg, group 1
    {{0.83f, 0.76f, 0.89f, 0.90f, 0.88f, 0.86f}},  //  6: 30 deg, group 1
    {{0.78f, 0.70f, 0.89f, 0.89f, 0.89f, 0.83f}},  //  7: 20 deg, group 1
    {{0.83f, 0.76f, 0.89f, 0.90f, 0.89f, 0.84f}},  //  8: 10 deg, group 1
    {{0.66f, 0.67f, 0.75f, 0.66f, 0.70f, 0.72f}},  //  9: 80 deg, group 2
    {{0.67f, 0.71f, 0.73f, 0.70f, 0.70f, 0.72f}},  // 10: 70 deg, group 2
    {{0.69f, 0.75f, 0.71f, 0.71f, 0.71f, 0.72f}},  // 11: 60 deg, group 2
    {{0.73f, 0.78f, 0.70f, 0.72f, 0.74f, 0.73f}},  // 12: 50 deg, group 2
    {{0.79f, 0.82f, 0.75f, 0.78f, 0.80f, 0.82f}},  // 13: 40 deg, group 2
    {{0.81f, 0.82f, 0.87f, 0.87f, 0.87f, 0.86f}},  // 14: 30 deg, group 2
    {{0.81f, 0.77f, 0.89f, 0.92f, 0.90f, 0.85f}},  // 15: 20 deg, group 2
    {{0.80f, 0.79f, 0.86f, 0.90f, 0.90f, 0.82f}},  // 16: 10 deg, group 2
    {{0.73f, 0.74f, 0.82f, 0.83f, 0.79f, 0.75f}},  // 17: 80 deg, group 3
    {{0.75f, 0.75f, 0.77f, 0.80f, 0.80f, 0.77f}},  // 18: 70 deg, group 3
    {{0.77f, 0.76f, 0.74f, 0.77f, 0.80f, 0.80f}},  // 19: 60 deg, group 3
    {{0.79f, 0.76f, 0.73f, 0.75f, 0.80f, 0.84f}},  // 20: 50 deg, group 3
    {{0.80f, 0.76f, 0.75f, 0.75f, 0.79f, 0.84f}},  // 21: 40 deg, group 3
    {{0.81f, 0.76f, 0.82f, 0.81f, 0.79f, 0.83f}},  // 22: 30 deg, group 3
    {{0.81f, 0.77f, 0.85f, 0.86f, 0.81f, 0.80f}},  // 23: 20 deg, group 3
    {{0.80f, 0.79f, 0.86f, 0.89f, 0.85f, 0.78f}},  // 24: 10 deg, group 3
}};

const FotRatioTable& SelectFotTable(float sunspotNumber) {
  if (sunspotNumber < 50.0f) return LowFotTable;
  if (sunspotNumber < 100.0f) return MediumFotTable;
  return HighFotTable;
}
