/*
 * Runs BakeSounds as a program of its own through RunStep.
 */
#include "baker/sounds/Sounds.h"

int main(int argc, char** argv) { return baker::RunStep(argc, argv, baker::BakeSounds); }
