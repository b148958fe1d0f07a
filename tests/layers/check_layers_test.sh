#!/bin/bash
# The include test catches what it is there for: on a copy of the sources it passes as they are,
# and fails, naming the file and the include, for each of the crossings planted below.
# Usage: check_layers_test.sh SOURCE_DIR LAYERS_TABLE
set -u
source_dir=$1 table=$2
check=$source_dir/tests/layers/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  cp -r "$source_dir/src" "$work/tree/src"
}

expect_pass() {
  if ! output=$("$check" "$work/tree" "$table" 2>&1); then
    echo "FAIL: the unchanged sources should pass; the check said:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

# expect_crossing FILE INCLUDE: FILE includes INCLUDE, and the check must fail and name both.
expect_crossing() {
  local file=$1 include=$2
  fresh_copy
  printf '#include "%s"\n' "$include" >>"$work/tree/$file"
  if output=$("$check" "$work/tree" "$table" 2>&1); then
    echo "FAIL: $file including $include passed the check"
    failures=$((failures + 1))
  elif [[ $output != *"$file includes $include"* ]]; then
    echo "FAIL: $file including $include failed without naming it:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

fresh_copy
expect_pass
# A core header in the screen kit, from a source and from a header.
expect_crossing src/ui/keys.cpp geo/angles.h
expect_crossing src/ui/window.h geo/angles.h
# The full-screen program's shell in tarvolin-calc, in its library and in its main.cpp.
expect_crossing src/calc/bearing_command.cpp app/startup.h
expect_crossing src/calc/main.cpp app/main_menu.h
# A screen in the core, and a core library above its own layer.
expect_crossing src/geo/angles.cpp screens/geo/bearing_distance.h
expect_crossing src/numtext/$(basename "$(ls "$source_dir"/src/numtext/*.cpp | head -1)") geo/angles.h
# A header no library builds.
expect_crossing src/sun/$(basename "$(ls "$source_dir"/src/sun/*.cpp | head -1)") sun/no_such_header.h

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
echo "the include test failed each planted crossing and passed the sources"
