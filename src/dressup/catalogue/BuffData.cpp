/*
 * Copies the ID from the row and splits its SubList text into the single IDs.
 */
#include "dressup/catalogue/BuffData.h"

#include "core/config/Table.h"
#include "core/helpers/Helper.h"

BuffData::BuffData(const engine::Json& row)
    : ID(RowText(row, "ID")), SubIDList(Helper::ListString(RowText(row, "SubList"))) {}
