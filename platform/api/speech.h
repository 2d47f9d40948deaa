// Speech: a text said aloud in one of the installed voices, through the
// same sound output as DosBeep. Saying returns at once; the voice is made
// and played on a helper thread, after any tone still playing, and a new
// text, a tone or SpkStop silences what is being said. The speech library
// is loaded at the first call that needs it, so a program that never
// speaks pays nothing for it.
#pragma once
#include "platform/api/dos_api.h"

// Return codes of our own.
constexpr APIRET SPKERR_UNAVAILABLE = 0x5001;    // no voice can be loaded: SpkQueryStatus says why
constexpr APIRET SPKERR_VOICE_NOT_FOUND = 0x5002;

// Speeds.
constexpr ULONG SPK_SPEED_NORMAL = 0;
constexpr ULONG SPK_SPEED_SLOW = 1;

constexpr ULONG SPK_MAXNAME = 64;    // a voice's names, with the NUL
constexpr ULONG SPK_MAXREASON = 160;  // why speech is unavailable, with the NUL

// One installed voice.
struct SPKVOICE {
  CHAR szId[SPK_MAXNAME];        // what SpkSetVoice takes, e.g. "gmw/en-GB-x-rp"
  CHAR szName[SPK_MAXNAME];      // as a person reads it, e.g. "English (Received Pronunciation)"
  CHAR szLanguage[SPK_MAXNAME];  // e.g. "en-gb-x-rp"
};
using PSPKVOICE = SPKVOICE*;

// Whether a voice can be loaded and played. Loads the speech library and
// opens the sound device once; TRUE when both work, else FALSE with a
// short sentence in reason (cp437) saying what is missing.
BOOL SpkQueryStatus(PSZ reason, ULONG cbReason);
// The English voices installed, then the French ones; *count is how many
// there are, of which at most max are copied to voices.
APIRET SpkQueryVoices(PSPKVOICE voices, ULONG max, PULONG count);
// The voice (an szId) and speed later texts are said in; the voice is
// checked against the installed ones.
APIRET SpkSetVoice(PCSZ voiceId);
APIRET SpkSetSpeed(ULONG speed);
// Says a text (cp437) whole, in place of anything still being said.
APIRET SpkSpeak(PCSZ text);
// Silences what is being said, without waiting for the sound device: the
// text stops within 20 ms and what the device still holds is dropped; a
// later text or tone plays only after that.
APIRET SpkStop();
// TRUE while a text is being made or played.
BOOL SpkIsSpeaking();
