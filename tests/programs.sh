#!/bin/bash
# The three programs from outside: their options, messages, exit codes and signals.
# Usage: tests/programs.sh PATH/TO/bin
set -u

bin=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
export TMPDIR=$scratch XDG_DATA_HOME=$scratch/home SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
failures=0

fail() {
  echo "FAILED: $1"
  sed 's/^/    /' output
  ((++failures))
}

# expect CODE PATTERN PROGRAM [ARGUMENT...]: it ends with that code, and a line of its output matches.
expect() {
  timeout 120 "$bin/$3" "${@:4}" >output 2>&1
  local code=$?
  ((code == $1)) && grep -qE -- "$2" output || fail "${*:3}: wanted $1 and /$2/, got $code and:"
}

# The same, and that line is all that it prints.
refuses() {
  expect "$@"
  (($(wc -l <output) == 1)) || fail "${*:3}: wanted one line, got:"
}

# plays CODE PATTERN STEP...
plays() {
  printf '%s\n' "${@:3}" >script.play
  expect "$1" "$2" playtest script.play
}

mkdir empty
expect 0 '^Thirty-One Doors [0-9.]+$' thirtyone --version
expect 0 '--data-dir' thirtyone --help
refuses 2 '--nonsense' thirtyone --nonsense
refuses 2 'mars' thirtyone --edition mars
refuses 2 'window size' thirtyone --window 0x9
refuses 2 'http://' thirtyone --service file:///etc
refuses 1 '没有可打开窗口的显示器' thirtyone
touch file
refuses 1 '数据文件夹 .*file 是一个文件' thirtyone --data-dir file
SDL_VIDEODRIVER=dummy refuses 1 '没有内容文件夹 nowhere' thirtyone --content nowhere
SDL_VIDEODRIVER=dummy refuses 1 '没有场景' thirtyone --content empty
refuses 2 'missing.play' playtest missing.play
refuses 1 '没有场景' check-content --content empty

# Without the build's checksums, what only code opens is still looked for.
cp -rs "$bin/../content/." unbaked && rm unbaked/.baked unbaked/Scenes/FirstScene.yaml unbaked/Privacy_CN.txt unbaked/AntiCanvas.yaml
name=Menus/Names/name_cn.picture
rm unbaked/$name && head -c 50000 "$bin/../content/$name" >unbaked/$name
expect 1 '^Stages/MainScene.scene.yaml:[0-9]+: 没有 Scenes/FirstScene.yaml' check-content --content unbaked
expect 1 '^Privacy_CN.txt：缺失' check-content --content unbaked
expect 1 '^AntiCanvas.yaml：缺失' check-content --content unbaked
expect 1 "$name:1: 图片.*已损坏" check-content --content unbaked

mkdir -p mistake/Stages
printf -- '- name: Lamp\n  Sprite: { pictrue: Props/1001 }\n' >mistake/Stages/Typo.scene.yaml
expect 1 '^Stages/Typo.scene.yaml:2: .*pictrue' check-content --content "$bin/../content" --content mistake

echo 'wait 1' >script.play
expect 0 '^frame_ms_p99 [0-9.]+$' playtest --stats script.play
plays 1 '^script.play:3: .*expected page Game, but the page is Menu' '# Wrong.' 'until page Menu' 'expect page Game'
[[ -s $(sed -n 's/^screenshot: //p' output) ]] || fail "a failed script left no screenshot:"
plays 1 'script.play:2: .*@Nobody' 'until page Menu' 'click @Nobody'
plays 1 'script.play:1: .*no step' 'jump'
plays 1 'given flag Nothing' 'given flag Nothing' 'wait 1'
plays 1 'circle' 'include script.play'
plays 1 'logged an error' 'given file settings.json rubbish' 'wait 10'
plays 0 '1 passed' 'given file settings.json rubbish' 'allow error' 'wait 10'

# The installed game, started from another folder. Once it has logged in, it has made its save in
# the default data folder.
cmake --install "$bin/.." --prefix "$scratch/usr" >output 2>&1 || fail "the installation:"
# A terminal that closes sends HUP; `timeout` sends TERM twice.
for signals in INT TERM HUP 'TERM TERM'; do
  rm -rf home
  SDL_VIDEODRIVER=dummy usr/bin/thirtyone --window 320x180 >output 2>&1 &
  for ((tries = 0; tries < 1200; ++tries)); do
    [[ -e home/thirtyone/savedatas/savedata.sav ]] || ! kill -0 $! 2>/dev/null && break
    sleep 0.1
  done
  for signal in $signals; do kill -$signal $!; done
  wait $! && [[ -e home/thirtyone/savedatas/savedata.sav ]] || fail "SIG$signals was no orderly quit:"
  ! grep -qE '^(error|fatal)' output || fail "the installed game logged an error:"
done

((failures == 0))
