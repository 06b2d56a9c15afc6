"""Plain servers for the platform layer's own tests."""

from sandbox import Response, Service, route

ANY_METHOD = "GET HEAD POST PUT PATCH DELETE"


class Echo(Service):
    name = "echo"

    def settings(self):
        return {}

    @route(ANY_METHOD, "/status/{status}")
    def status(self, _request, status):
        return Response.text(f"status {status}", int(status))

    @route(ANY_METHOD, "/redirect")
    def redirect(self, request):
        query = request.query()
        return Response.redirect(query.text("to"), int(query.text("status", r"3\d\d", optional=True) or 302))

    @route("GET", "/set-cookie")
    def set_cookie(self, request):
        response = Response.text("set")
        for name, value in request.query().values.items():
            response.with_cookie(name, value, "Path=/")
        return response

    @route(ANY_METHOD, "/{path...}")
    def echo(self, request, path):
        return Response.json(
            {
                "method": request.method,
                "path": f"/{path}",
                "query": request.query_text,
                "headers": {name.lower(): request.header(name) for name, _ in request.headers},
                "body": request.body.decode(errors="replace"),
            }
        )


class Mirror(Echo):
    """The same under another origin."""

    name = "mirror"


class Plain(Echo):
    """The same without TLS."""

    name = "plain"
    secure = False
