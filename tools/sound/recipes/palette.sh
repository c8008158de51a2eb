# shellcheck shell=bash
# General effects for rooms to name. docs/sound.md lists them.

# Doors, locks and furniture
clip Effects/Door_Open && { tick 0 -2 1400; metal 0.06 -8 640 0.2; creak 0.14 -5 0.7 34/88 620; swell 0.2 -12 0.7 80 500; effect; }
clip Effects/Door_Close && { creak 0 -10 0.3 70/40 560; thud 0.28 0 85; wood 0.28 -2 150; tick 0.33 -6 1500; effect; }
clip Effects/Door_Locked && { for at in 0 0.11 0.3 0.4; do metal $at -5 540 0.16; wood $at 0 170; done; effect; }
clip Effects/Door_Knock && { wood 0 0 175; wood 0.2 -2 182; wood 0.4 0 170; effect; }
clip Effects/Lock_Open && { scatter 0 0.25 4 -5 tick 2600; metal 0.3 0 820 0.4; wood 0.3 -2 280; metal 0.42 -5 1230; effect; }
clip Effects/Key_Jingle && { scatter 0 0.45 7 0 metal 2700; effect; }
clip Effects/Drawer_Open && { swell 0 0 0.45 180 1500 tremolo 33 60; wood 0.4 -1 210; effect; }
clip Effects/Chest_Open && { metal 0 -5 700 0.2; creak 0.08 -2 0.55 22/60 430; wood 0.62 0 140; effect; }
clip Effects/Stone_Slide && { swell 0 0 1.3 50 700 tremolo 21 65; swell 0 -12 1.3 900 2800 tremolo 37 80; thud 1.1 0 65; effect; }
clip Effects/Wood_Creak && { creak 0 0 0.5 48/26 480; effect; }
clip Effects/Ladder_Climb && { for at in 0 0.3 0.6 0.9; do wood $at 0 "$(calc "210 + $at * 70")"; done; creak 0.35 -12 0.3 40/55 520; effect; }

# Things that are struck, dropped or broken
clip Effects/Wood_Knock && { wood 0 0 290; effect; }
clip Effects/Metal_Clank && { metal 0 0 340 1.1; metal 0.09 -9 505; effect; }
clip Effects/Glass_Clink && { ring 0 0 0.9 2090 4870 7710; tick 0 -8 3800; effect; }
clip Effects/Glass_Break && { burst 0 3 0.45 1800 11000; thud 0 -8 140; scatter 0.02 0.55 10 -3 metal 2900; effect; }
clip Effects/Thud && { thud 0 0 80; wood 0 -7 130; effect; }
clip Effects/Crash && { thud 0 2 70; burst 0 0 0.7 200 4000; scatter 0.05 0.7 8 -1 wood 260; scatter 0.2 0.9 3 -8 metal 620; effect; }
clip Effects/Coin_Drop && { for at in 0 0.17 0.29 0.37 0.42; do metal $at "-$(calc "int($at * 25)")" 2350 0.45; done; effect; }
clip Effects/Chain_Rattle && { scatter 0 0.8 14 0 metal 1300; effect; }
clip Effects/Dig && { burst 0 0 0.3 700 5000; thud 0.02 -3 100; swell 0.25 -5 0.4 400 3000 tremolo 41 85; effect; }
clip Effects/Snip && { swell 0 -5 0.1 3000 9000; metal 0.08 -4 2100 0.15; tick 0.08 0 2900; effect; }
clip Effects/Saw && { for at in 0 0.6; do swell $at 0 0.3 900 4500 tremolo 75 90; swell "$(calc "$at + 0.3")" -3 0.3 600 3200 tremolo 60 90; done; effect; }

# Machines
clip Effects/Click && { tick 0 0 2100; tick 0.05 -7 2700; effect; }
clip Effects/Dial_Turn && { for at in 0 0.06 0.12 0.18; do tick $at 0 2300; done; effect; }
clip Effects/Lever_Pull && { creak 0 -8 0.25 60/110 900; metal 0.24 -2 280 0.4; thud 0.24 0 105; effect; }
clip Effects/Gears_Turn && { scatter 0 1.2 14 0 tick 1100; swell 0 -3 1.3 70 420 tremolo 12 70; metal 1.2 -3 260; effect; }
clip Effects/Wind_Up && { for at in 0 0.4 0.8; do scatter $at "$(calc "$at + 0.24")" 6 0 tick 2600; done; effect; }
clip Effects/Machine_Start && { metal 0 -2 210 0.4; tone 0.05 0 1.5 sawtooth 28/105 lowpass 900 tremolo 13 45; tone 0.2 -16 1.3 sine 300/1100; effect; }
clip Effects/Machine_Stop && { tone 0 0 1.2 sawtooth 105/24 lowpass 800 tremolo 11 45; metal 1 -4 190 0.4; burst 1.05 -9 0.8 2000 6000; effect; }
clip Effects/Steam_Hiss && { noise 0 0 1.2 white highpass 2200 lowpass 7500 fade h 0.04 -0 1; thud 0 -10 130; effect; }
clip Effects/Electric_Zap && { tone 0 0 0.35 sawtooth 100 highpass 700 tremolo 31 90; scatter 0 0.35 7 0 tick 3600; effect; }
clip Effects/Light_On && { tick 0 0 1800; tone 0.06 -12 0.07 sawtooth 100 lowpass 1500; tone 0.2 -11 0.5 sawtooth 100 lowpass 1200; ring 0.2 -14 0.4 3100; effect; }
clip Effects/Beep && { tone 0 0 0.14 triangle 988; effect; }
clip Effects/Bell_Ring && { metal 0 0 1320 2.4; ring 0 -4 2.4 1326; effect; }
clip Effects/Gong && { ring 0 0 7 98 147 211 289 394 533; ring 0 -5 6 100.5 214 398; thud 0 -3 90; swell 0.05 -17 2.2 700 2600; effect; }
clip Effects/Tower_Bell && { ring 0 0 7 392 196 466 588 784 1046; ring 0 -7 7 394; metal 0 -9 900 0.3; effect; }
clip Effects/Alarm_Clock && { for hz in 2090 2480 5230; do tone 0 0 1.3 sine $hz tremolo 17 95; done; ring 1 -2 1.2 2090; effect; }
clip Effects/Cuckoo && { for at in 0 0.7; do tone $at 0 0.2 triangle 698; tone "$(calc "$at + 0.25")" 0 0.3 triangle 554; done; effect; }
clip Effects/Horn_Honk && { for at in 0 0.3; do tone $at 0 0.24 sawtooth 335/365 equalizer 1100 3q 14 highpass 400 lowpass 3500; done; effect; }
clip Effects/Robot_Chatter && { at=0; for hz in 520 780 440 990 660 1170; do tone $at 0 0.09 square $hz lowpass 2500; at=$(calc "$at + 0.1"); done; effect; }
clip Effects/Clock_Chime && { notes 0 0 $tubular_bells 60 'G3E3C8'; effect; }
clip Effects/Phone_Ring && { for at in 0 0.7; do for hz in 1150 1480 3170; do tone $at 0 0.5 sine $hz tremolo 21 90; done; done; effect; }
clip Effects/Camera_Shutter && { tick 0 0 2900; burst 0.02 -6 0.12 2000 8000; tick 0.11 -1 1900; effect; }
clip Effects/Spring_Boing && { layer 0 0 synth 0.9 triangle 130/330 tremolo 17 80 fade l 0.002 -0 0.89; wood 0 -8 300; effect; }

# Water, fire and air
clip Effects/Water_Drip && { drop 0 0 720; drop 0.13 -13 1000; effect; }
clip Effects/Water_Splash && { burst 0 2 0.8 400 6000; thud 0 -5 120; scatter 0.08 0.7 11 -4 drop 620; effect; }
clip Effects/Water_Pour && { swell 0 -4 1.5 700 5000 tremolo 15 45; scatter 0.05 0.7 14 0 drop 430; scatter 0.7 1.35 14 0 drop 640; effect; }
clip Effects/Bubbles && { scatter 0 0.9 11 0 drop 300; effect; }
clip Effects/Match_Strike && { swell 0 0 0.14 1500 7000 tremolo 90 80; burst 0.12 0 0.9 600 5000; swell 0.14 -6 0.6 90 600; effect; }
clip Effects/Fire_Light && { swell 0 0 0.9 60 750 tremolo 14 35; scatter 0.25 1.2 8 -5 tick 2200; effect; }
clip Effects/Fire_Out && { noise 0 0 0.9 white highpass 3000 lowpass 8000 tremolo 43 40 fade h 0.02 -0 0.8; swell 0 -2 0.2 100 700; effect; }
clip Effects/Spray && { for at in 0 0.4; do noise $at 0 0.28 white highpass 3500 lowpass 9000 fade h 0.02 -0 0.2; done; effect; }
clip Effects/Balloon_Pop && { burst 0 0 0.25 300 7000; thud 0 -3 170; effect; }
clip Effects/Whoosh && { swell 0 0 0.4 250 1300; swell 0.1 -4 0.32 900 4200; effect; }
clip Effects/Wind_Gust && { swell 0 0 2.2 200 900; swell 0.3 -3 1.7 500 900 bandpass 680 9q; effect; }
clip Effects/Thunder && { burst 0 -5 1 150 2500; noise 0.03 0 3.2 brown lowpass 260 tremolo 5 55 fade h 0.1 -0 2.9; effect; }
clip Effects/Rumble && { swell 0 0 1.8 40 190 tremolo 9 55; scatter 0.3 1.5 6 -13 wood 210; effect; }

# Paper and cloth
clip Effects/Page_Turn && { swell 0 0 0.28 1200 7000 tremolo 24 45; burst 0.22 -1 0.14 500 4000; effect; }
clip Effects/Paper_Rustle && { swell 0 0 0.3 1800 8000 tremolo 31 85; swell 0.2 -2 0.35 1300 7000 tremolo 43 85; effect; }
clip Effects/Paper_Tear && { swell 0 0 0.45 1000 6500 tremolo 83 95 tremolo 17 45; effect; }
clip Effects/Book_Close && { swell 0 -9 0.14 700 4000; thud 0.11 0 135; burst 0.11 -2 0.1 400 2800; effect; }
clip Effects/Pencil_Scribble && { for at in 0 0.13 0.24 0.4; do swell $at 0 0.13 2200 6000 tremolo 110 55; done; effect; }
clip Effects/Cloth_Swish && { swell 0 0 0.55 350 3200 tremolo 13 45; effect; }

# Creatures. A voice is a bent buzz through two resonances.
voice() { tone "$1" "$2" "$3" sawtooth "$4" "${@:7}" equalizer "$5" 3q 14 equalizer "$6" 4q 11 lowpass 3800; }

clip Effects/Cat_Meow && {
  voice 0 0 0.72 560 1150 2500 bend -f 80 0.02,430,0.17 0.06,-620,0.42 highpass 450; effect; }
clip Effects/Cat_Purr && { swell 0 0 0.9 60 480 tremolo 25 100; swell 0.9 -4 0.7 70 600 tremolo 28 100; effect; }
clip Effects/Dog_Bark && { for at in 0 0.27; do voice $at 0 0.15 390/210 640 1500; burst $at -3 0.3 350 2200; done; effect; }
clip Effects/Bird_Chirp && { for at in 0 0.12 0.24; do tone $at 0 0.07 sine 2600/4100; done; tone 0.38 0 0.2 sine 4000/2700 tremolo 38 70; effect; }
clip Effects/Wings_Flap && { for at in 0 0.13 0.26 0.39 0.52; do swell $at "-$(calc "int($at * 14)")" 0.11 200 2200; done; effect; }
clip Effects/Owl_Hoot && { tone 0 0 0.22 sine 410/385; tone 0.4 0 0.55 sine 420/360 tremolo 11 30; swell 0 -24 0.9 300 900; effect; }
clip Effects/Mouse_Squeak && { tone 0 0 0.08 triangle 3000/4200; tone 0.13 -2 0.12 triangle 3900/2900; effect; }
clip Effects/Frog_Croak && { voice 0 0 0.16 48/62 620 1700 highpass 350; voice 0.22 0 0.24 66/44 760 1900 highpass 350; effect; }
clip Effects/Insect_Buzz && { voice 0 0 1.2 205/235 900 2300 tremolo 3 45; effect; }
clip Effects/Snore && { swell 0 0 0.9 90 800 tremolo 32 100; tone 1.1 -15 0.7 sine 1300/820; swell 1.1 -12 0.7 900 2600; effect; }
clip Effects/Yawn && { voice 0 0 1.2 250/140 650 1050 lowpass 1300; swell 0 -9 1.3 400 1800; effect; }
clip Effects/Sneeze && { voice 0 -6 0.45 190/300 750 1200; burst 0.55 2 0.6 1800 7000; voice 0.6 0 0.25 330/170 350 850; effect; }
clip Effects/Cockerel && {
  voice 0 0 0.12 560/620 1200 2600; voice 0.16 0 0.12 680/720 1200 2600; voice 0.32 0 0.14 620/660 1200 2600
  voice 0.5 0 0.8 800/640 1200 2600 tremolo 33 30; effect; }
clip Effects/Grumkin_Happy && { voice 0 0 0.11 480/640 800 1900; voice 0.14 0 0.11 560/740 800 1900; voice 0.28 0 0.22 660/960 900 2300; effect; }
clip Effects/Grumkin_Grumble && { voice 0 0 0.16 360/320 500 1000; voice 0.19 0 0.13 340/300 450 900; voice 0.36 0 0.3 320/230 420 850 tremolo 24 50; effect; }
clip Effects/Munch && { for at in 0 0.24 0.48; do swell $at 0 0.14 500 3800 tremolo 67 95; thud $at -8 140; done; effect; }
clip Effects/Growl && { voice 0 0 0.9 74/58 380 900 tremolo 27 70; swell 0 -7 0.9 120 900 tremolo 27 80; effect; }
clip Effects/Ghost_Moan && { tone 0 0 1.6 triangle 310 bend -f 80 0.05,500,0.55 0.1,-750,0.8 tremolo 6 35; swell 0 -14 1.6 400 1100; effect; }

# Signs to the player
clip Effects/Sparkle && { notes 0 0 $glockenspiel 240 "g'e'c''a'e''3"; effect; }
clip Effects/Magic_Reveal && { notes 0 0 $harp 300 "CDEGAcdegac'4"; notes 0.5 -4 $celesta 120 "[e'g'd'']6"; effect; }
clip Effects/Success && { notes 0 0 $celesta 170 "ceg4"; effect; }
clip Effects/Refusal && { notes 0 0 $marimba 170 '_E,2A,,3'; effect; }
clip Effects/Surprise && { notes 0 0 $pizzicato 200 "[G^c]z[_Be]3"; tone 0 -12 0.25 sine 600/1300; effect; }
clip Effects/Pop && { drop 0 0 290; burst 0 -5 0.04 500 3000; effect; }
clip Effects/Grow && { notes 0 0 $marimba 210 'CEGcegc'"'3"; swell 0 -13 0.7 1200 5000 tremolo 23 70; effect; }

# A scale, for puzzles that play tunes.
degree=0
for pitch in c d e f g a b "c'"; do
  degree=$((degree + 1))
  clip Effects/Note_$degree && { notes 0 0 $celesta 100 "${pitch}4"; notes 0 -3 $piano 100 "${pitch}3"; effect; }
done
unset degree
