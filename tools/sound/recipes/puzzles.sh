# shellcheck shell=bash
# The sounds that puzzles post, and the radio.

clip Puzzles/Prop_Button_Click && { tick 0 -3 2600; tick 0.04 0 1800; metal 0.04 -12 1250 0.2; effect; }
clip Puzzles/Module_Click && { wood 0 0 520; tick 0 -5 2000; effect; }
clip Puzzles/Module_Click_B_1 && { wood 0 -3 560; ring 0.02 0 0.35 784; ring 0.08 0 0.45 1047; effect; }
clip Puzzles/Module_Click_B_2 && { wood 0 -3 440; ring 0.02 0 0.3 659; ring 0.08 0 0.35 494; effect; }
clip Puzzles/Module_Rotate && { scatter 0 0.2 5 0 tick 1700; swell 0 -9 0.24 300 1400; wood 0.22 -1 400; effect; }
clip Puzzles/Module_Switch && { tick 0 -5 2400; metal 0.05 -4 720 0.25; wood 0.05 0 300; effect; }
clip Puzzles/Module_Bug_Pickup && { drop 0 0 480; scatter 0.02 0.16 5 -8 tick 3400; effect; }
clip Puzzles/Module_Bug_Putdown && { ring 0 0 0.25 640/150; scatter 0.04 0.14 3 -9 tick 2800; effect; }
clip Puzzles/Retro_Snaker && { tone 0 0 0.06 square 660; tone 0.06 0 0.06 square 880; tone 0.12 0 0.1 square 1320; effect lowpass 4500; }
clip Puzzles/Telescope_Zoomin && { tone 0 -6 0.22 sawtooth 150/210 lowpass 1400; scatter 0 0.2 4 0 tick 2700; effect; }
clip Puzzles/Telescope_Zoomout && { tone 0 -6 0.22 sawtooth 180/120 lowpass 1200; scatter 0 0.2 4 0 tick 2000; effect; }
clip Puzzles/Gas_Switch_On && { tick 0 0 2200; tick 0.07 -2 2500; swell 0.08 -8 0.5 3000 8000; swell 0.14 0 0.5 70 500; effect; }
clip Puzzles/Gas_Switch_Off && { burst 0 -7 0.4 2500 7000; thud 0.08 -4 130; tick 0.1 0 1600; effect; }
clip Puzzles/Room21_Lock_Start && {
  metal 0 -2 310; scatter 0.12 0.85 12 -4 tick 1900; tone 0.1 -10 0.8 sawtooth 70/130 lowpass 900
  metal 0.9 0 460 0.9; thud 0.9 -2 100; effect; }
clip Puzzles/Level1_HeadGame && { wood 0 0 330; wood 0.09 -3 290; wood 0.17 -2 330; wood 0.26 -6 270; effect; }

clip Puzzles/FM_1 && {
  for at in 0 0.14 0.28; do tone $at 0 0.09 sine 880; done
  tone 0.42 0 0.3 sine 1175; swell 0 -16 0.75 600 3500; effect overdrive 4; }
clip Puzzles/FM_Noise_Pulse && { tick 0 0 1500; swell 0 -1 0.28 500 4000 tremolo 47 70; tone 0.02 -12 0.22 sine 2200/700; effect; }
clip Puzzles/Radio_Static && { bed 0 6 white highpass 400 lowpass 3200 tremolo 0.5 25; scatter 0 6 16 0 tick 1500; loop 6 -24; }
clip Puzzles/Radio_Whistle && { layer 0 0 synth 4 sine 1240 tremolo 5 60; layer 0 -4 synth 4 sine 1247; loop 2 -26 fade t 2 4 2; }
clip Puzzles/Radio_Station && { tune 0 0 radio; loop 32 -22 remix - highpass 350 lowpass 3000; }
