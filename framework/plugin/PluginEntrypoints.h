#pragma once

// The control plug-in's entry points. The framework binds them first, then
// has the plug-in resolve its classes (build their records).
void InitPluginEntrypoints();
// Builds the record of every control the plug-in supplies.
void ResolvePluginClasses();

// Binds the plug-in's entry points, then resolves its classes.
void _InitPluginEntrypoints();
