# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Orca on a private X server, for the scripts that hear the game through it: a session without sound, the screen
# reader at its settings with mouse review on, and what it says, read from its debug file. Sourced before lib.sh:
# orca_namespace first, then lib.sh's e2e_start_x and e2e_start_bus, then orca_session and orca_start.
# shellcheck disable=SC2034  # HEARD_AT is for the scripts that source this file

# Orca looks for other Orcas of its user through /proc, and would refuse to start beside one, or with --replace end
# it, the machine's own among them; and it matches windows to programs by their process ids. So the whole session
# runs in a process namespace of its own, whose first process the script is: called with the script's $0 and
# arguments, this starts the script again there, and returns once it is.
orca_namespace() {
  [ "$$" -ne 1 ] || return 0
  local ns=(unshare --pid --fork --mount-proc --kill-child)
  [ "$(id -u)" -eq 0 ] || ns=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
  # In a chroot, whose / is no mount point, the new mount namespace cannot make / private; its /proc
  # is made private all the same before the new one is mounted there.
  "${ns[@]}" true 2>/dev/null || ns+=(--propagation unchanged)
  "${ns[@]}" true 2>/dev/null || { echo "FAIL: no process namespace can be made here (${ns[*]})" >&2; exit 1; }
  exec "${ns[@]}" bash "$@"
}

# The rest of a desktop session for Orca, on the X server and bus of lib.sh: a home of its own, the accessibility
# bus, speech-dispatcher (which Orca starts itself) speaking through ALSA into a null device, and Orca's settings
# with mouse review on, its debug file reopened line by line so that it can be read as it goes.
orca_session() {
  local tool launcher=/usr/libexec/at-spi-bus-launcher session=$E2E_TMP/session conf
  for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || e2e_fail "'$tool' is not installed (packages orca, speech-dispatcher)"
  done
  [ -x "$launcher" ] || e2e_fail "the accessibility bus cannot be started (package at-spi2-core)"
  export HOME=$session XDG_CONFIG_HOME=$session/config XDG_CACHE_HOME=$session/cache XDG_DATA_HOME=$session/data
  export XDG_RUNTIME_DIR=$E2E_TMP/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$session/orca"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  "$launcher" --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
  local launcher_pid=$!
  E2E_HELPER_PIDS+=("$launcher_pid")
  echo "$launcher_pid" >>"$E2E_TMP/pids"
  # The game asks the session bus for the accessibility bus as it starts: until the launcher owns its name there,
  # that call would start a second launcher, and the two would race for the screen's pointer to their buses. So the
  # name's owner is asked for in a way that starts nothing.
  local deadline=$((SECONDS + E2E_PATIENCE))
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
    kill -0 "$launcher_pid" 2>/dev/null || e2e_fail "the accessibility bus launcher exited: $(cat "$E2E_TMP/atspi.log")"
    ((SECONDS < deadline)) || e2e_fail "the accessibility bus did not start within $E2E_PATIENCE s: $(cat "$E2E_TMP/atspi.log")"
    sleep 0.1
  done
  cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
  conf=$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf
  sed -i -E '/^[# ]*(AudioOutputMethod|AudioALSADevice|LogLevel) /d' "$conf"
  printf 'AudioOutputMethod "alsa"\nAudioALSADevice "default"\nLogLevel 3\n' >>"$conf"
  echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
  printf '%s\n' '{"general": {"enableMouseReview": true},' \
    ' "profiles": {"default": {"profile": ["Default", "default"], "enableMouseReview": true}},' \
    ' "pronunciations": {}, "keybindings": {}}' >"$session/orca/user-settings.conf"
  printf '%s\n' 'import orca.debug' 'orca.debug.debugFile.flush()' \
    'orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)' \
    >"$session/orca/orca-customizations.py"
  ORCA_TRANSCRIPT=$E2E_TMP/orca.log
}

# Starts Orca, and waits until it has said its first words.
orca_start() {
  orca -u "$E2E_TMP/session/orca" --debug-file="$ORCA_TRANSCRIPT" >"$E2E_TMP/orca.out" 2>&1 &
  E2E_HELPER_PIDS+=($!)
  echo "$!" >>"$E2E_TMP/pids"
  ORCA_MARK=0
  orca_await '.+' "its first words"
}

# The utterances of the transcript after line $1 (default: all), one a line, each after its line number in the
# transcript; an interruption of speech as "!". Orca 43 writes 'text'{...}, 48 'text' {...}. The lines before are
# only counted: the transcript grows by megabytes, and it is read ten times a second.
orca_heard() {
  sed -n -E "$((${1:-0} + 1)),\$ {/ - SPEECH OUTPUT: '/{s/^.* - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?(\{.*\}|\[.*\])?$/\1/;=;p};
             / - DEFAULT: Interrupting presentation/{=;s/.*/!/p}}" "$ORCA_TRANSCRIPT" 2>/dev/null | paste - -
}

# Sets ORCA_MARK to the transcript's end: what is awaited next is heard after it.
orca_mark() {
  ORCA_MARK=$(wc -l <"$ORCA_TRANSCRIPT" 2>/dev/null || echo 0)
}

# Waits until an utterance after the mark matches the extended regular expression $1, with or without the word
# that Orca puts before a notification; $2 says what is awaited. REPLY := the utterance, HEARD_AT := its line.
orca_await() {
  local pattern=$1 what=$2 deadline=$((SECONDS + E2E_PATIENCE)) found
  while :; do
    found=$(orca_heard "$ORCA_MARK" | awk -F'\t' '$2 != "!"' |
      grep -m1 -E -- "^[0-9]+	(notification )?$pattern" || true)
    if [ -n "$found" ]; then
      HEARD_AT=${found%%$'\t'*} REPLY=${found#*$'\t'}
      return 0
    fi
    ((SECONDS < deadline)) || e2e_fail "Orca did not say $what within $E2E_PATIENCE s; it said last:" \
      "$(orca_heard | tail -n 8 | cut -f2)"
    sleep 0.1
  done
}

# As orca_await, but REPLY := the last matching utterance once Orca has been still for half a second: under load
# Orca may speak what one key brought after the next key was sent, so the first utterance after the mark can be the
# one before, and a review that moves by keys is where its last utterance says.
orca_await_last() {
  local pattern=$1 lines= now found deadline=$((SECONDS + E2E_PATIENCE))
  orca_await "$@"
  while now=$(wc -l <"$ORCA_TRANSCRIPT") && [ "$now" != "$lines" ] && ((SECONDS < deadline)); do
    lines=$now
    sleep 0.5
  done
  found=$(orca_heard "$ORCA_MARK" | awk -F'\t' '$2 != "!"' | grep -E -- "^[0-9]+	(notification )?$pattern" | tail -n1)
  HEARD_AT=${found%%$'\t'*} REPLY=${found#*$'\t'}
}

# Fails if speech was interrupted after line $1 of the transcript: what was said there, $2, was cut short.
orca_not_cut_after() {
  local cut
  cut=$(orca_heard "$1" | awk -F'\t' '$2 == "!"' | head -n1)
  [ -z "$cut" ] || e2e_fail "Orca's speech was interrupted after: $2"
}
