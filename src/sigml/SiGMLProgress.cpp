/*
 * Defines the destructor of the progress interface outside its header.
 */
#include "sigml/SiGMLProgress.h"

SiGMLProgress::~SiGMLProgress() = default;
