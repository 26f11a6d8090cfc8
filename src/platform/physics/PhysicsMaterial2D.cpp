/*
 * Stores friction and bounciness, passing both through one clamp in the constructor and the
 * setters.
 */
#include "physics/PhysicsMaterial2D.h"

#include <cmath>

// NaN and infinity become 0 too, not just negative values.
static float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

PhysicsMaterial2D::PhysicsMaterial2D(std::string name, float friction, float bounciness)
    : _name(std::move(name)), _friction(NonNegative(friction)), _bounciness(NonNegative(bounciness)) {}

void PhysicsMaterial2D::SetFriction(float f) { _friction = NonNegative(f); }

void PhysicsMaterial2D::SetBounciness(float b) { _bounciness = NonNegative(b); }
