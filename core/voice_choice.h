// Whether each word is said aloud, and in which voice and speed: the
// teacher's choice in the Voice dialog, kept for the user between runs in
// the user's data folder beside the own word list (Tavrolt/voice).
#pragma once
#include <string>

#include "platform/api/os2_types.h"

struct VoiceChoice {
  bool sayWords = false;  // off unless the teacher turns it on
  std::string voiceId;    // a voice's SPKVOICE szId; empty: the first installed
  ULONG speed = 0;        // SPK_SPEED_NORMAL or SPK_SPEED_SLOW
};
extern VoiceChoice voiceChoice;

// Reads the kept choice into voiceChoice; a missing or unreadable file (or
// anything but a small regular file), or a line that makes no sense, leaves
// the default for what it held.
void load_voice_choice();
// Keeps voiceChoice; false when the file could not be written, or what is in
// its place is no choice of ours (the old one is then as it was).
bool store_voice_choice();
