#pragma once

// The first font look-up of a process makes fontconfig read its whole configuration (dozens of
// XML files) and its font caches: the slowest step of lettering the first label, longer than a
// 300 dpi PNG takes to paint. A command that knows early that it will draw starts that reading
// on a thread of its own, where it runs while Qt's application object is made and the first
// rings are painted; the first font look-up waits for it to end.
//
// Fontconfig is thread-safe: a look-up that did not wait would still find the right fonts, only
// after reading the configuration a second time.

// Starts reading fontconfig's configuration on a thread; nothing when it is read or being read.
void StartLoadingFonts();

// Returns once the reading that StartLoadingFonts() started has ended; at once if none did.
void WaitForLoadedFonts();
