// Every object that outlives a message handler, defined in one place so that they are
// made in this order at start-up and unmade in the reverse order at exit.
#include "app.h"
#include "evaluator.h"
#include "key_strip.h"
#include "name_table.h"

CBrimloxApp theApp;
CKeyStrip g_stripDigits;
CKeyStrip g_stripLower;
CKeyStrip g_stripUpper;
CKeyStrip g_stripFunctions1;
CKeyStrip g_stripFunctions2;
CNameTable g_nameTable;
CEvaluator g_evaluator;
