/*
 * Runs the five model bakers in parallel on one shared Studio, then closes its ledger once they
 * have all finished. The array needs every baker to have the same signature.
 */
#include "baker/models/Studio.h"
#include "baker/models/clients/Portraits.h"
#include "baker/models/figure/Characters.h"
#include "baker/models/garments/Garments.h"
#include "baker/models/laces/Laces.h"
#include "baker/models/props/Props.h"

int main(int argc, char** argv) {
  return baker::RunStep(argc, argv, [](const baker::Folders& folders) {
    const std::array jobs{baker::BakeCharacters, baker::BakeGarments, baker::BakeLaces,
                          baker::BakePortraits, baker::BakeProps};
    baker::Studio studio(folders);
    baker::ParallelFor(jobs.size(), [&](size_t i) { jobs[i](studio); });
    studio.ledger.Close();
  });
}
