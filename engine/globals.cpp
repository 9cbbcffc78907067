/*
 * Defines the global name table and evaluator, built at static initialization.
 */
#include "evaluator.h"
#include "name_table.h"

CNameTable g_nameTable;
CEvaluator g_evaluator;
