#pragma once

#include <string>

#include "engine/base/Json.h"

class Dice;

/// `text` after a few edits: bytes changed, stretches dropped or repeated, and separators and
/// awkward numbers put in.
std::string Mutated(std::string text, Dice& dice);

/// Changes, renames or removes one member of `object`, at any depth, and answers with what it did.
std::string MutateValue(engine::Json& object, Dice& dice);

/// In quotes, with every byte outside printable ASCII written as an escape.
std::string Quoted(std::string_view bytes);
