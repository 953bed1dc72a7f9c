/*
 * Runs BakePictures as a program of its own through RunStep.
 */
#include "baker/pictures/Pictures.h"

int main(int argc, char** argv) { return baker::RunStep(argc, argv, baker::BakePictures); }
