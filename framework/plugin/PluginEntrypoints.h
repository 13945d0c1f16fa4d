#pragma once

// The control plug-in's entry points. The plug-in is linked into the program,
// so binding them has nothing to do.
void InitPluginEntrypoints();
// Builds the record of every control the plug-in supplies.
void ResolvePluginClasses();

// Binds the plug-in's entry points, then resolves its classes.
void _InitPluginEntrypoints();
