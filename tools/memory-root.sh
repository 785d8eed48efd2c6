# shellcheck shell=bash disable=SC2034  # memory_root is for the scripts that source this
# Sourced by the scripts that write many scratch files: sets memory_root to a memory-backed folder
# where the system has one (/dev/shm), else to the temporary folder.
if [ -d /dev/shm ] && [ "$(stat -f -c %T /dev/shm)" = tmpfs ]; then
  memory_root=/dev/shm
else
  memory_root=${TMPDIR:-/tmp}
fi
