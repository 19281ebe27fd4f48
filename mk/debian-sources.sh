# Sourced by the Windows build's scripts: apt-get source with a private
# sources list, state and cache, made from this machine's own Debian entries
# turned into deb-src, so that the system's apt configuration and lists stay
# as they are.
#
#   private_apt_config DIR   writes DIR/apt.conf (and its lists) for APT_CONFIG

private_apt_config() {
  apt_dir=$1
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : >"$apt_dir/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" && /debian/ { $1 = "deb-src"; print }' "$f" >>"$apt_dir/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # deb822 stanzas: those of Debian's archives, as deb-src.
    awk 'function flush() { if (keep && debian) printf "%s\n", buf; buf = ""; keep = debian = 0 }
         /^[ \t]*$/ { flush(); next }
         /^Types:/ { keep = / deb([ \t]|$)/; $0 = "Types: deb-src" }
         /^URIs:/ && /debian/ { debian = 1 }
         { buf = buf $0 "\n" }
         END { flush() }' \
      "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  # The machine's settings (proxies and the like) without its update hooks.
  {
    apt-config dump | grep -v -E '^(APT::Update::(Pre|Post)-Invoke|DPkg::(Pre|Post)-Invoke)'
    echo "Dir::Etc::parts \"$apt_dir/parts\";"
    echo "Dir::Etc::sourcelist \"$apt_dir/sources.list\";"
    echo "Dir::Etc::sourceparts \"$apt_dir/sources.list.d\";"
    echo "Dir::State::lists \"$apt_dir/lists\";"
    echo "Dir::Cache \"$apt_dir/cache\";"
    echo "Dir::Cache::pkgcache \"\";"
    echo "Dir::Cache::srcpkgcache \"\";"
    echo "Acquire::Languages \"none\";"
    echo "APT::Sandbox::User \"$(id -un)\";"
  } >"$apt_dir/apt.conf"
}
