#pragma once
#include <cmath>

#include "Mathf.h"
#include "Vector3.h"

// A rotation. Euler angles follow the convention of the engines level data is written for:
// degrees, applied about z, then x, then y (so y = 180 mirrors a side view left to right).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  static Quaternion AxisAngle(Vector3 axis, float degrees) {
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    Vector3 a = axis.normalized();
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  static Quaternion Euler(float ex, float ey, float ez) {
    return AxisAngle({0, 1, 0}, ey) * AxisAngle({1, 0, 0}, ex) * AxisAngle({0, 0, 1}, ez);
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

  Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  Vector3 operator*(Vector3 v) const {
    // v' = q v q*, expanded.
    float tx = 2.0f * (y * v.z - z * v.y);
    float ty = 2.0f * (z * v.x - x * v.z);
    float tz = 2.0f * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
  }
  Quaternion Inverse() const { return {-x, -y, -z, w}; }

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const {
    float m12 = 2.0f * (y * z - w * x);
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.99999f) {
      ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
      az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
      ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
      az = 0.0f;
    }
    return {Mathf::Repeat360(ax * Mathf::Rad2Deg), Mathf::Repeat360(ay * Mathf::Rad2Deg),
            Mathf::Repeat360(az * Mathf::Rad2Deg)};
  }
};
