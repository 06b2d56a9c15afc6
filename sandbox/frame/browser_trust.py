"""The web engine ignores `SSL_CERT_FILE`; it takes extra roots from the NSS database under `HOME`."""

import subprocess


def install_root(home, root_file):
    """Makes a web engine that runs with this home folder trust the root."""
    database = home / ".pki" / "nssdb"
    database.mkdir(parents=True, exist_ok=True)
    command = ["certutil", "-A", "-d", f"sql:{database}", "-n", "Parvelo sandbox", "-t", "C,,", "-i", root_file]
    subprocess.run(command, stdin=subprocess.DEVNULL, check=True)
