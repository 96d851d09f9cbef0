#pragma once

// The months as the forms name them, January first.
extern const char *const kMonthNames[12];
