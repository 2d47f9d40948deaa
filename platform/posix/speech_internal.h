// What the sound output and the tests need from speech beyond its API.
#pragma once

// Stops what is being said and waits until every stopped text has let go
// of the sound device: afterwards nothing more of them reaches it.
void spk_wait_until_quiet();
