/*
 * Defines the destructor of Rajzolo and two hooks that do nothing.
 */
#include "dokumentum.h"

Rajzolo::~Rajzolo() = default;

void Rajzolo::ReszVege(SzovegResz /*resz*/) {}

void Rajzolo::Vege() {}
