#pragma once
// Hands the game's hub to the engines below it that keep records in the slot,
// once, when the hub is first made. Hubs that tests make of their own leave
// the engines with the game's.

namespace xb {

class DataContainer;

class ICareerHost;

void WireEnginesToHub(DataContainer& hub);
// The game's hub as the career engines see it; valid once the hub is made.
ICareerHost& GameCareerHost();

} // namespace xb
