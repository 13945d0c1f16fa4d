#pragma once

#include <QByteArray>
#include <string_view>

// Work that needs a process of its own (a cold picture cache, a peak memory
// of its own, the way from exec to the first frame) runs in a child: this
// same program, started with --child=<role>, prints its figures and exits.
inline constexpr std::string_view kChildFlag = "--child=";

// Starts the child and returns what it printed; empty when it failed.
QByteArray RunChild(const char* role);

// In the child: runs the role; returns the exit status.
int RunChildRole(std::string_view role);

// The roles, each printing its figures on one line.
void ColdDealChild(std::string_view side);
void PeakMemoryChild(std::string_view side);
// Runs before the application object exists, as a program's start does;
// "first-paint-ours" or "first-paint-bare", else returns false.
bool RunFirstPaintRole(std::string_view role, int argc, char** argv);
