# shellcheck shell=bash
# The tunes of tools/sound/music. A loop's length is its beats over its tempo.

clip Music/Title && { tune 0 0 title; loop 90 -25; }
clip Music/Wander && { tune 0 0 wander; loop 120 -27; }
clip Music/Remember && { tune 0 0 remember; loop 108 -27; }
clip Music/Closer && { tune 0 0 closer; loop 96 -27; }
clip Music/Home && { tune 0 0 home; loop 96 -26; }
clip Music/Countdown && { tune 0 0 countdown; loop 64 -24; }
clip Music/Gramophone && { tune 0 0 gramophone; loop 24 -23 remix - highpass 250 lowpass 3600; }
