/*
 * Lists the fields of the three nested placement records by name, so that code that works through
 * engine::Fields can reach them without knowing the types.
 */
#include "core/types/Trans.h"

#include "engine/scene/Fields.h"

void Trans::Describe(engine::Fields& fields) {
  fields.Add("position", position).Add("rotation", rotation).Add("scale", scale);
}

void TransData::Describe(engine::Fields& fields) {
  fields.Add("State", State)
      .Add("CameraTrans", CameraTrans)
      .Add("PlayerTrans", PlayerTrans)
      .Add("Time", Time);
}

void LevelTransData::Describe(engine::Fields& fields) {
  fields.Add("ID", ID).Add("TransList", TransList);
}
