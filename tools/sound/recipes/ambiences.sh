# shellcheck shell=bash
# Loops that rooms mix their air from. Their lengths differ, so that a mix does not repeat soon.

clip Ambiences/House && {
  bed 0 23 brown lowpass 240; creak 4 -7 0.6 41/24 450; creak 15.5 -10 0.4 30/52 560; wood 10 -12 150; loop 23 -32; }
clip Ambiences/Clock && { for at in 0 2; do wood $at 0 880; wood $((at + 1)) -2 690; done; loop 4 -38 pad 0 1 reverb 30 remix 1; }
clip Ambiences/Wind && {
  bed -4 19 pink lowpass 420; swell 1 0 8 200 800; swell 9 -2 7 250 1100
  swell 3 -7 5 400 900 bandpass 590 14q; swell 13 -8 7 400 900 bandpass 740 14q; loop 19 -30; }
clip Ambiences/Rain && { bed 0 11 pink highpass 700 lowpass 6000; scatter 0 11 40 -5 tick 2400; scatter 0 11 7 -9 drop 800; loop 11 -31; }
clip Ambiences/Drips && { bed -15 17 brown lowpass 200; scatter 0 17 11 0 drop 760; loop 17 -36 pad 0 3 reverb 80 40 100 remix 1; }
clip Ambiences/Stream && { bed 0 9 pink highpass 450 lowpass 3200 tremolo 6 20; scatter 0 9 80 0 drop 520; loop 9 -31; }
clip Ambiences/Underwater && { bed 0 13 brown lowpass 300 tremolo 0.4 35; scatter 0 13 22 -3 drop 230; loop 13 -30 lowpass 1200; }
clip Ambiences/Fire && { bed -5 10 brown lowpass 420 tremolo 7 30; scatter 0 10 45 0 tick 2100; scatter 0 10 5 -6 wood 620; loop 10 -32; }
clip Ambiences/Machines && {
  bed -5 8 brown lowpass 320 tremolo 4 50
  for at in 0 1 2 3 4 5 6 7; do thud $at -2 70; tick $at.5 -11 900; done
  swell 2.2 -14 1.2 2000 6000; metal 6.25 -17 310; loop 8 -31; }
clip Ambiences/Hum && { layer 0 0 synth 7 sawtooth 100 gain -12 lowpass 380 fade t 2 7 2; bed -17 5 pink highpass 1500 lowpass 4500; loop 5 -36; }
clip Ambiences/Garden && {
  bed -10 21 pink highpass 350 lowpass 2200 tremolo 0.2 40
  notes 1 0 $bird 60 'c5'; notes 8 -5 $bird 60 'e3'; notes 12.5 -3 $bird 60 'A4'; notes 17 -8 $bird 60 'g3'; loop 21 -34; }
clip Ambiences/Night && {
  bed -7 12 brown lowpass 300
  for at in 0 0.7 1.4 2.1 2.8 5 5.7 6.4 7.1 9.3 10 10.7; do tone $at -3 0.22 sine 4150 tremolo 28 100; done
  for at in 1 3.6 4.4 7.7 8.5 11.2; do tone $at -10 0.35 sine 3620 tremolo 35 100; done; loop 12 -37; }
clip Ambiences/Mystery && {
  tone 0 0 11 sine 110; tone 1 -4 10 sine 165.4; tone 8 -1 11 sine 98; tone 9 -5 10 sine 147.2
  notes 3 -7 $vibraphone 40 'b4'; notes 11.5 -9 $vibraphone 40 "^f4"; loop 16 -33; }
